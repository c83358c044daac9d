/*
 * Prints the main or the secondary layout of the label request held by the run.
 * ImprimeLayoutEtiqueta picks the layout id, reads its header row and passes it to one of two
 * printers: NOVO_LAYOUT equal to 1 goes through the ZPL parameter list, another value through the
 * record layout class. Both take the values of their data statement from one fixed table of
 * offers, and only for names the statement declares. The request and the outcome flag live in the
 * shared ExecucaoEtiqueta. An EAbort travels up unchanged, while other errors in the ZPL branch
 * become a message and a false result.
 */
#include "labels/impressaolayoutetiqueta.h"

#include "host/u_norta.h"
#include "labels/execucaoetiqueta.h"
#include "labels/impressaolayoutregistro.h"
#include "labels/log.h"
#include "platform/db/binds.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

namespace {

// A QVariant that holds an invalid QDateTime is not null in Qt 6, so the invalid date is turned
// into an empty QVariant here. Code that tests isNull(), as abreDados does, then sees it as
// missing.
QVariant data(const QDateTime &valor)
{
    return valor.isValid() ? QVariant(valor) : QVariant();
}

// The company of the line when the request names one, else the request's.
QVariant empresaDaLinha(const TEtiqueta &e)
{
    if (e.idLinhaProducao == 0)
        return e.codigoEmpresa;
    // Offered under two names, CODIGO_EMPRESA and EMPRESA, so a statement that declares both makes
    // this lookup twice.
    return BuscaValorCampo(QStringLiteral("NORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                           QStringLiteral("ID_LINHA_PRODUCAO"), FloatToStr(e.idLinhaProducao));
}

QVariant maquina()
{
    // Both sides are put in upper case, so the station matches however its name was typed in the
    // table.
    return BuscaValorCampo(QStringLiteral("NORTA_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
                           QStringLiteral("upper(ESTACAO)"), NomeEstacao().toUpper());
}

struct Oferta {
    const char *nome;
    // Tells the receiver how to bind the value; abreDados chooses the parameter's setter from it.
    int tipo;
    // Computed only when the statement asks for it: some cost a statement.
    std::function<QVariant(const TEtiqueta &)> valor;
};

const QList<Oferta> &ofertasZPL()
{
    // Built once, on the first call. The rows hold functions and not values, so one table serves
    // every request. DATA repeats DATA_PRODUCAO and PESO repeats PESO_LIQUIDO under a second name.
    // The order of the rows is the order of the list that ParametrosZPL returns.
    static const QList<Oferta> ofertas{
        {"ID_LOTE_ENTRADA", tdReal, [](const TEtiqueta &e) { return e.idLoteEntrada; }},
        {"NUMERO_CAIXA", tdTexto, [](const TEtiqueta &e) { return QVariant(e.numeroCaixa); }},
        {"ID_IDIOMA", tdReal, [](const TEtiqueta &e) { return e.idIdioma; }},
        {"MAQUINA", tdTexto, [](const TEtiqueta &) { return maquina(); }},
        {"DATA_IMPRESSA", tdDataHora, [](const TEtiqueta &e) { return data(e.dataImpressa); }},
        {"DATA_PRODUCAO", tdDataHora, [](const TEtiqueta &e) { return data(e.dataProducao); }},
        {"DATA", tdDataHora, [](const TEtiqueta &e) { return data(e.dataProducao); }},
        {"PESO", tdReal, [](const TEtiqueta &e) { return QVariant(e.pesoLiquido); }},
        {"NUMERO_LOTE", tdReal, [](const TEtiqueta &e) { return QVariant(e.numeroLote); }},
        {"DATA_VALIDADE", tdDataHora, [](const TEtiqueta &e) { return data(e.dataValidade); }},
        {"QUANTIDADE", tdReal, [](const TEtiqueta &e) { return QVariant(double(e.qtdPC)); }},
        {"CODIGO_PRODUTO", tdTexto, [](const TEtiqueta &e) { return QVariant(e.codigoProduto); }},
        {"TARA_CAIXA", tdReal, [](const TEtiqueta &e) { return QVariant(e.taraCaixa); }},
        {"TARA_EMBALAGEM", tdReal, [](const TEtiqueta &e) { return QVariant(e.taraEmbalagem); }},
        {"PESO_BRUTO", tdReal, [](const TEtiqueta &e) { return QVariant(e.pesoBruto); }},
        {"PESO_LIQUIDO", tdReal, [](const TEtiqueta &e) { return QVariant(e.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", tdReal, [](const TEtiqueta &e) { return QVariant(e.sequencialProduto); }},
        {"CODIGO_EMPRESA", tdReal, empresaDaLinha},
        {"EMPRESA", tdReal, empresaDaLinha},
        {"CLIENTE", tdReal, [](const TEtiqueta &e) { return e.codigoCliente; }},
        {"CODIGO_FABRICA", tdTexto, [](const TEtiqueta &e) { return QVariant(e.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", tdTexto, [](const TEtiqueta &e) { return e.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", tdReal, [](const TEtiqueta &e) { return e.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", tdReal, [](const TEtiqueta &e) { return e.idCarcacaPesagem; }},
        {"CRACHA", tdTexto, [](const TEtiqueta &e) { return QVariant(e.cracha); }},
        {"DATA_ABATE", tdDataHora, [](const TEtiqueta &e) { return e.dataAbate; }},
        {"EMPRESA_CONECTADA", tdReal, [](const TEtiqueta &) { return QVariant(double(EmpresaSessao())); }},
        {"ID_PALLET", tdReal, [](const TEtiqueta &e) { return e.idPallet; }},
        {"ID_GANCHEIRA", tdReal, [](const TEtiqueta &e) { return e.idGancheira; }},
        {"BANDA", tdInteiro, [](const TEtiqueta &e) { return QVariant(e.banda); }},
        {"RASTREABILIDADE", tdTexto, [](const TEtiqueta &e) { return QVariant(e.rastreabilidade); }},
        {"ID_TABELA_PCP", tdReal, [](const TEtiqueta &e) { return e.idTabelaPcp; }},
        {"ID_ITEM_TABELA_PCP", tdReal, [](const TEtiqueta &e) { return e.idItemTabelaPcp; }},
    };
    return ofertas;
}

} // namespace

ImpressaoLayoutEtiqueta::ImpressaoLayoutEtiqueta(ExecucaoEtiqueta &execucao, QString databaseName)
    : execucao(execucao), databaseName(std::move(databaseName))
{ }

// Walks the table and not the binds, so a bind without a row is passed over silently. For example,
// the binds "peso", "XYZ" and "NUMERO_CAIXA" give NUMERO_CAIXA and then PESO, spelled as in the
// table. A row's function runs only after its name matched, which spares the lookups nobody asked
// for.
TParametrosEtiquetaList ImpressaoLayoutEtiqueta::ParametrosZPL(const TEtiqueta &etiqueta, const QStringList &binds)
{
    TParametrosEtiquetaList lista;
    for (const Oferta &oferta : ofertasZPL())
        if (binds.contains(QLatin1StringView(oferta.nome), Qt::CaseInsensitive))
            lista.Add({QString::fromLatin1(oferta.nome), oferta.valor(etiqueta), oferta.tipo});
    return lista;
}

// Returns a filled header or does not return at all: without a row the operator is told and Abort
// leaves the method, so the reads below can count on a current row.
CabecalhoLayout ImpressaoLayoutEtiqueta::leCabecalho(double idLayout)
{
    Query q;
    q.DatabaseName = databaseName;
    // NVL turns a null NOVO_LAYOUT into 0, which sends the layout to the record printer.
    q.SQL << " select /*PRG #8214*/ L.ID_LAYOUT_EXP, "
          << "        L.DESCRICAO, "
          << "        L.PREFIXO, "
          << "        L.EXTENSAO, "
          << "        L.TIPO, "
          << "        L.ID_IDIOMA, "
          << "        L.SQL, "
          << "        L.ATIVO, "
          << "        NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT "
          << "   from NORTA_VEN.LAYOUT_EXP L "
          << "  where L.ID_LAYOUT_EXP = :ID_LAYOUT ";
    q.ParamByName(QStringLiteral("ID_LAYOUT")).setAsFloat(idLayout);
    q.Open();
    if (q.IsEmpty()) {
        execucao.MostraMensagemSincronizada(
            QCoreApplication::translate("ImpressaoLayoutEtiqueta", "Verifique a existência do Layout Informado(%1)!")
                .arg(FloatToStr(idLayout)),
            20, true);
        Abort();
    }
    CabecalhoLayout layout;
    layout.id = q.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat();
    layout.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    layout.sql = q.FieldByName(QStringLiteral("SQL")).AsString();
    // Only carried along here; for record layouts, geraEtiqueta refuses a layout whose value is 0.
    layout.ativo = q.FieldByName(QStringLiteral("ATIVO")).AsFloat();
    layout.novoLayout = q.FieldByName(QStringLiteral("NOVO_LAYOUT")).AsFloat();
    return layout;
}

bool ImpressaoLayoutEtiqueta::imprimeZPL(const CabecalhoLayout &layout)
{
    const TEtiqueta &etiqueta = execucao.etiqueta;
    try {
        TParametrosEtiquetaList parametros = ParametrosZPL(etiqueta, bindsDistintos(layout.sql));
        return parametros.ImprimeLayoutZPL(etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(), layout.id);
    } catch (const EAbort &) {
        // This handler comes first so that an abort leaves as it is. In the handler below it would
        // turn into an error message and a plain false.
        throw;
    } catch (const std::exception &erro) {
        // The unit stays recorded: only the label is missing, and the operator knows why and
        // that the box still needs its label.
        qCWarning(lcEtiquetas) << "layout" << layout.id << "não impresso:" << erro.what();
        QString texto = QString::fromUtf8(erro.what());
        // The reminder is added only when the request generates an entry lot and one was in fact
        // generated. Otherwise the operator reads the error text alone.
        if (etiqueta.geraLoteEntrada && !etiqueta.idLoteEntradaGerado.isNull())
            texto += avisoCaixaSemEtiqueta(etiqueta.numeroCaixa);
        execucao.MostraMensagemSincronizada(texto, 20, true);
        return false;
    }
}

QString ImpressaoLayoutEtiqueta::avisoCaixaSemEtiqueta(const QString &numeroCaixa)
{
    // Starts with two carriage returns because it is appended to an error text and should stand as
    // its own paragraph.
    return QCoreApplication::translate("ImpressaoLayoutEtiqueta",
                                       "\r\rA caixa %1 foi gravada sem etiqueta. Imprima a etiqueta novamente "
                                       "(<F8> Última Etq).")
        .arg(numeroCaixa);
}

bool ImpressaoLayoutEtiqueta::ImprimeLayoutEtiqueta(bool secundario)
{
    const TEtiqueta &etiqueta = execucao.etiqueta;
    // The id is cut to its whole part before the test, so 0, 0.9 and negative values mean that no
    // secondary layout is wanted, while 1 prints. True is returned because having nothing to print
    // is no failure. The main layout has no such test: an id without a row ends in leCabecalho's
    // abort.
    if (secundario && std::trunc(etiqueta.idLayoutImpressaoSecundaria) < 1)
        return true;
    const double idLayout = secundario ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    const CabecalhoLayout layout = leCabecalho(idLayout);
    // The record printer is built for this one call and works on the same run and database name.
    const bool impresso = layout.novoLayout == 1
        ? imprimeZPL(layout)
        : ImpressaoLayoutRegistro(execucao, databaseName).ImprimeLayoutRegistro(layout);
    // Reached only when a printer returned. After an exception the flag keeps the value it had
    // before.
    execucao.etiquetaImpressa = impresso;
    return impresso;
}
