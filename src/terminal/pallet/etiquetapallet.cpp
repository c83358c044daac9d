/*
 * Prints a pallet's label from a layout stored in the database. The layout number is settled
 * first, then the layout's own query is opened to learn its column types, and from the layout's
 * fields a second query is built around it that returns formatted values. The rows of that second
 * query become text lines, which go to the station's printer port in a single write. A layout that
 * does not exist ends the job silently, an inactive one or a failing query shows a message and
 * aborts, and a failed write throws.
 */
#include "terminal/pallet/etiquetapallet.h"

#include "host/u_norta.h"
#include "labels/campolayoutregistro.h"
#include "labels/destinoimpressora.h"
#include "labels/portaimpressora.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/camposconsulta.h"
#include "terminal/pallet/consultaspallet.h"
#include "terminal/pallet/pallet.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

#include <stdexcept>

EtiquetaPallet::EtiquetaPallet(Terminal &terminal) : t(terminal) { }

// The item's own layout wins over the company's. The company query is opened on first use and then
// reused while it stays open, so a layout changed in the parameters is not seen until it is opened
// again.
double EtiquetaPallet::layoutDaEtiqueta(const QVariant &layoutItem)
{
    Query &layouts = t.pallet().Q_LayoutPallet;
    if (!layouts.Active()) {
        layouts.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
        layouts.Open();
    }
    if (!nuloOuVazio(layoutItem))
        return layoutItem.toDouble();
    return numeroAtual(layouts, QStringLiteral("LAYOUT_PALLET_HOMOGENEO"));
}

void EtiquetaPallet::imprime(double idPallet, const QVariant &layoutItem)
{
    const double layout = layoutDaEtiqueta(layoutItem);
    Query arquivos;
    arquivos.setSQL(ConsultasPallet::arquivos());
    arquivos.ParamByName(QStringLiteral("id_layout")).setAsFloat(layout);
    arquivos.Open();
    // No row for this number means no label and no message; the caller carries on as if it had
    // printed.
    if (arquivos.IsEmpty())
        return;
    if (arquivos.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 0) {
        MessageDlg(QCoreApplication::translate("Pallet", "O Layout (")
                       + arquivos.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsString()
                       + QCoreApplication::translate("Pallet", ") encontra-se inativo! Por favor, verifique! "),
                   TipoMensagem::mtError, mbOK);
        // No return follows, so the code counts on Abort leaving the method.
        Abort();
    }
    const QString sqlLayout = BuscaValorCampo(QStringLiteral("norta_ven.layout_exp"), QStringLiteral("sql"),
                                              QStringLiteral("id_layout_exp"), QString::number(layout))
                                  .toString();
    // Opened for its column types alone; its rows are not read. It must stay open until montaSql
    // has finished with it.
    Query tipos;
    abreConsulta(tipos, sqlLayout, idPallet);
    const QString sql = montaSql(sqlLayout, tipos, layout);
    const QString texto = formata(sql, idPallet, arquivos.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    const QString porta = t.sessao.portaImpressora.trimmed();
    const QString etiqueta = texto;
    const ResultadoPorta resultado
        = PortaImpressora::escreve(destinoDaPorta(porta, UsoPrn::PortaParalela), etiqueta.toUtf8(), etiqueta);
    // The callers close the pallet before printing, so this error reaches the operator with the
    // pallet already closed.
    if (!resultado.ok())
        throw std::runtime_error(
            QCoreApplication::translate("Pallet", "Não foi possível escrever na porta %1").arg(porta).toStdString());
    // Reached only after a successful write, so failed labels are not counted as use of the
    // layout.
    RegistraUsoLayout(QStringLiteral("Data_Base"), layout);
}

// The layout's query may use either parameter or none.
void EtiquetaPallet::abreConsulta(Query &consulta, const QString &sql, double idPallet)
{
    // Serves both the layout's own query and the formatted one built from it, hence the lookup of
    // parameters that may be absent.
    consulta.setSQL(sql);
    consulta.ParamCount(); // reads the statement's parameters
    if (Parametro *p = consulta.FindParam(QStringLiteral("id_pallet")))
        p->setAsFloat(idPallet);
    if (Parametro *p = consulta.FindParam(QStringLiteral("codigo_empresa")))
        p->setAsFloat(t.sessao.empresaDaLinha());
    consulta.Open();
}

// Walks the fields in record and field order, letting each add its piece to TempSQL, then joins
// the result with the layout's query.
QString EtiquetaPallet::montaSql(const QString &sqlLayout, Query &tipos, double layout)
{
    Query campos;
    campos.setSQL(ConsultasPallet::campos());
    campos.ParamByName(QStringLiteral("id_layout")).setAsFloat(layout);
    campos.Open();
    QString TempSQL;
    for (campos.First(); !campos.Eof(); campos.Next())
        GeraSQLFormatado(TempSQL, campos, tipos);
    return EnvolveSQLLayout(TempSQL, sqlLayout);
}

// The record layout's field, without its trim option and direct mode.
void EtiquetaPallet::GeraSQLFormatado(QString &TempSQL, Query &campos, Query &tipos)
{
    CampoLayoutRegistro campo;
    campo.ordemRegistro = campos.FieldByName(QStringLiteral("ORDEM_REGISTRO")).AsString();
    campo.fixo = campos.FieldByName(QStringLiteral("FIXO")).AsInteger() == 1;
    campo.tipo = campos.FieldByName(QStringLiteral("TIPO")).AsString();
    campo.formato = campos.FieldByName(QStringLiteral("FORMATO")).AsString();
    campo.tamanho = campos.FieldByName(QStringLiteral("TAMANHO")).AsString();
    campo.conteudo = campos.FieldByName(QStringLiteral("CONTEUDO")).AsString();
    // Stays at Outra for fields that do not name a column.
    TipoColunaLayout tipo = TipoColunaLayout::Outra;
    if (EhCampoColuna(campo)) {
        Campo *coluna = tipos.FindField(campo.conteudo);
        // A field naming a column the query does not return is left out, and the rest of the label
        // still prints.
        if (!coluna)
            return;
        tipo = TipoColunaLayoutDe(coluna->DataType());
    }
    const OpcoesCampoLayout opcoes = OpcoesLayoutPallet();
    AcrescentaItemLayout(TempSQL, MontaCampoLayout(campo, tipo, opcoes), campo, opcoes);
}

QString EtiquetaPallet::formata(const QString &sql, double idPallet, const QString &descricao)
{
    Query linhas;
    // Only the opening is covered: a bad field expression usually shows up there. Errors while
    // reading rows go to the caller unchanged.
    try {
        abreConsulta(linhas, sql, idPallet);
    } catch (const std::exception &) {
        MessageDlg(QCoreApplication::translate("Pallet",
                                               "Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : ")
                       + descricao + QStringLiteral("'!'"),
                   TipoMensagem::mtError, mbOK);
        Abort();
    }
    QStringList saida;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        QList<ColunaLinhaLayout> colunas;
        for (int i = 0; i < linhas.FieldCount(); ++i)
            colunas.append({linhas.Fields(i).FieldName(), linhas.Fields(i).AsString()});
        // One row may add several lines, since the helper returns a list.
        saida += LinhasLayout(colunas);
    }
    // Every line ends in CR LF, the last one too: lines A and B give A, CR LF, B, CR LF. With no
    // rows the text is a lone CR LF.
    return saida.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
