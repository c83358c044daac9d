/*
 * Prints a layout made of records and fields. The layout's data statement is opened first, for its
 * column types and parameter values; a second statement then wraps it so that the database formats
 * the text. geraEtiqueta reports whether the text was already sent, a file waits to be sent, or
 * nothing was printed, and ImprimeLayoutRegistro does the follow-up work and sends the file last.
 * The run's shared Impressaodll flag chooses between direct text and file: it is cleared at the
 * start and raised while the select list is built, so it must be read after that. The text of a
 * cancelled unit starts with 02-, 03- or 04-, according to the stage.
 */
#include "labels/impressaolayoutregistro.h"

#include "host/u_norta.h"
#include "labels/campolayoutregistro.h"
#include "labels/execucaoetiqueta.h"
#include "labels/gravacaoetiqueta.h"
#include "labels/impressaolayoutetiqueta.h"
#include "labels/log.h"
#include "labels/saidaimpressora.h"
#include "platform/db/binds.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <stdexcept>

namespace {

// Thrown after an early stop in geraEtiqueta. It ends up as the last part of the error message and
// of the cancel text in ImprimeLayoutRegistro.
const char *const abortada = "Operation aborted";

// The parameters the ZPL kind alone offers.
const QStringList soZPL{QStringLiteral("DATA"), QStringLiteral("RASTREABILIDADE"), QStringLiteral("ID_TABELA_PCP"),
                        QStringLiteral("ID_ITEM_TABELA_PCP")};

// Doubles go through FloatToStr, as the layout ids in the messages do. A null value gives an empty
// text.
QString textoDoValor(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::Double)
        return FloatToStr(valor.toDouble());
    return valor.toString();
}

} // namespace

ImpressaoLayoutRegistro::ImpressaoLayoutRegistro(ExecucaoEtiqueta &execucao, QString databaseName)
    : execucao(execucao), databaseName(std::move(databaseName))
{ }

QString ImpressaoLayoutRegistro::PastaTemporaria()
{
    // The trailing slash belongs to the result: NomeArquivoEtiqueta appends the file name to it
    // directly.
    const QString pasta = QDir::tempPath() + QStringLiteral("/NORTA/");
    QDir().mkpath(pasta);
    return pasta;
}

std::optional<QString> ImpressaoLayoutRegistro::NomeArquivoEtiqueta(const QString &pasta, const QString &numeroCaixa,
                                                                    const std::function<QDateTime()> &agora)
{
    // The stamp is later added to this base, not to the previous try, so names do not grow from
    // one try to the next.
    const QString base = pasta + QStringLiteral("etiqueta_") + numeroCaixa;
    QString nome = base;
    for (int tentativas = 0; QFile::exists(nome); ++tentativas) {
        // The plain name is tested first and then up to 11 stamped ones. The counter is 0 when the
        // plain name is found taken and 11 when the eleventh stamped name is taken too, which ends
        // the search. The file is only looked for here, not created.
        if (tentativas == 11)
            return std::nullopt;
        // A caller may supply its own clock; without one the system time is used.
        const QDateTime momento = agora ? agora() : QDateTime::currentDateTime();
        nome = base + momento.toString(QStringLiteral("ddMMyy_HH_mm_ss"));
    }
    return nome;
}

// Binds the request's values to the data statement and opens it. The loop follows the statement's
// own parameters, and a name that has no offer, or one kept for ZPL, is left as the query set it
// up.
void ImpressaoLayoutRegistro::abreDados(Query &dados, const QString &sql)
{
    dados.DatabaseName = databaseName;
    dados.setSQL(sql);
    const TParametrosEtiquetaList oferta
        = ImpressaoLayoutEtiqueta::ParametrosZPL(execucao.etiqueta, bindsDistintos(sql));
    for (int i = 0; i < dados.ParamCount(); ++i) {
        Parametro &parametro = dados.Params(i);
        const TParametrosEtiqueta *item = oferta.GetParam(parametro.Name());
        if (!item || soZPL.contains(item->nome, Qt::CaseInsensitive))
            continue;
        switch (item->tipoDados) {
        case tdTexto: parametro.setAsString(item->valor.toString()); break;
        case tdInteiro: parametro.setAsInteger(item->valor.toInt()); break;
        case tdReal: parametro.setAsFloat(item->valor.toDouble()); break;
        // Takes tdDataHora, the one type of the table of offers not named above.
        default: parametro.setAsDateTime(item->valor.toDateTime()); break;
        }
        // Must come after the setter. Converting a null QVariant to double gives 0, so without
        // this step a missing ID_PALLET would be searched for as pallet 0 and not as null.
        if (item->valor.isNull())
            parametro.Clear();
    }
    dados.Open();
}

// Builds the select list of the wrapping statement, one field at a time, in the order of the
// records and of the fields within them. `dados` must already be open, because the type of a
// column field is read from its result. Raising Impressaodll is a side effect geraEtiqueta depends
// on.
QString ImpressaoLayoutRegistro::listaSelect(const CabecalhoLayout &layout, Query &dados)
{
    Query campos;
    campos.DatabaseName = databaseName;
    campos.SQL << " select /*PRG #8214*/ r.ordem ordem_registro, l.id_layout_exp_campo, l.id_layout_exp_registro, "
               << "        l.ordem, l.nome, l.tipo, l.formato, l.tamanho, l.conteudo, l.elimina_espaco_vazio, r.fixo "
               << "   from NORTA_VEN.LAYOUT_EXP_CAMPO l "
               << "   join norta_ven.layout_exp_registro r on r.id_layout_exp_registro = l.id_layout_exp_registro "
               << "  where r.id_layout_exp = :id_layout_exp "
               << "  order by r.ordem, l.ordem ";
    campos.ParamByName(QStringLiteral("id_layout_exp")).setAsFloat(layout.id);
    campos.Open();
    QString lista;
    for (; !campos.Eof(); campos.Next()) {
        CampoLayoutRegistro campo;
        campo.ordemRegistro = campos.FieldByName(QStringLiteral("ordem_registro")).AsString();
        campo.tipo = campos.FieldByName(QStringLiteral("tipo")).AsString();
        campo.formato = campos.FieldByName(QStringLiteral("formato")).AsString();
        campo.tamanho = campos.FieldByName(QStringLiteral("tamanho")).AsString();
        campo.conteudo = campos.FieldByName(QStringLiteral("conteudo")).AsString();
        campo.eliminaEspacoVazio = campos.FieldByName(QStringLiteral("elimina_espaco_vazio")).AsFloat() == 1;
        campo.fixo = campos.FieldByName(QStringLiteral("fixo")).AsFloat() == 1;
        // Stays Outra for fields that do not take their content from a column. For a column field,
        // conteudo is the name of the column in the data statement.
        TipoColunaLayout tipo = TipoColunaLayout::Outra;
        if (EhCampoColuna(campo))
            tipo = TipoColunaLayoutDe(dados.FieldByName(campo.conteudo).DataType()); // raises for a missing column
        // One such field is enough to switch the whole layout to the direct mode; later fields do
        // not switch it back.
        if (EhCampoUnicode(campo, {}))
            execucao.Impressaodll = true;
        AcrescentaItemLayout(lista, MontaCampoLayout(campo, tipo), campo);
    }
    return lista;
}

// Handles a data statement that gave no row. The text lists each parameter with its value, such as
// "NUMERO_CAIXA = 123", so the reader can see what was searched for. The prefix 02- goes only into
// the cancel text, not into the message.
void ImpressaoLayoutRegistro::semLinhas(const CabecalhoLayout &layout, Query &dados)
{
    QString texto
        = QCoreApplication::translate("ImpressaoLayoutRegistro",
                                      "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
              .arg(FloatToStr(layout.id));
    for (int i = 0; i < dados.ParamCount(); ++i)
        texto += dados.Params(i).Name() + QStringLiteral(" = ") + textoDoValor(dados.Params(i).Value())
            + QLatin1Char('\r');
    texto += QCoreApplication::translate("ImpressaoLayoutRegistro", "Total parametros: ")
        + QString::number(dados.ParamCount());
    GravacaoEtiqueta(execucao).CancelaEtiquetaGerada(QStringLiteral("02-") + texto);
    execucao.MostraMensagemSincronizada(texto, 20, true);
}

// Joins the columns of all rows in order, with no separator or line end added, and sends the
// result as one text.
bool ImpressaoLayoutRegistro::enviaDireto(Query &formatado)
{
    QString texto;
    for (formatado.First(); !formatado.Eof(); formatado.Next())
        for (int i = 0; i < formatado.FieldCount(); ++i) {
            Campo &coluna = formatado.Fields(i);
            // A column with UNICODE in its name carries its text as hexadecimal digits, which are
            // decoded before joining. Digits are plain ASCII, so toLatin1 loses nothing.
            texto += coluna.FieldName().contains(QLatin1String("UNICODE"), Qt::CaseInsensitive)
                ? HexParaTexto(coluna.AsString().toLatin1())
                : coluna.AsString();
        }
    try {
        EnviaTextoPorta(texto, execucao.etiqueta.portaImpressora);
        return true;
    } catch (const std::exception &erro) {
        // The error stops here as a log line and a false result; it does not reach the handler in
        // ImprimeLayoutRegistro.
        qCWarning(lcEtiquetas) << "texto do layout não enviado:" << erro.what();
        return false;
    }
}

// Writes the rows as Windows-1252 text with CRLF line ends; one row may give several lines. The
// file is closed when `saida` goes out of scope, so it is complete before envia opens it.
void ImpressaoLayoutRegistro::gravaArquivo(Query &formatado, const QString &arquivo)
{
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        throw std::runtime_error(saida.errorString().toStdString());
    QStringEncoder cp1252("windows-1252");
    for (formatado.First(); !formatado.Eof(); formatado.Next()) {
        QList<ColunaLinhaLayout> colunas;
        for (int i = 0; i < formatado.FieldCount(); ++i)
            colunas.append({formatado.Fields(i).FieldName(), formatado.Fields(i).AsString()});
        for (const QString &linha : LinhasLayout(colunas))
            saida.write(cp1252.encode(linha + QStringLiteral("\r\n")));
    }
    // QFile buffers its writes, so an error such as a full disk may show only at this point.
    // Throwing here keeps a cut label from being sent.
    if (!saida.flush())
        throw std::runtime_error(saida.errorString().toStdString());
}

// `arquivo` stays empty until just before the file is written. The caller relies on this: a name
// in it after an error means that there may be a partial file to remove.
ImpressaoLayoutRegistro::Resultado ImpressaoLayoutRegistro::geraEtiqueta(const CabecalhoLayout &layout,
                                                                         QString &arquivo)
{
    const std::optional<QString> nome = NomeArquivoEtiqueta(PastaTemporaria(), execucao.etiqueta.numeroCaixa);
    if (!nome)
        throw std::runtime_error(abortada);
    if (layout.ativo == 0) {
        execucao.MostraMensagemSincronizada(
            QCoreApplication::translate("ImpressaoLayoutRegistro",
                                        "O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                .arg(FloatToStr(layout.id)),
            20, true);
        // The operator has already read the reason; the throw makes the caller cancel the unit as
        // well.
        throw std::runtime_error(abortada);
    }
    // A fixed statement in the request replaces the layout's own unless it is blank. The same text
    // must feed both queries below, since the column types come from the first and the rows from
    // the second.
    const QString sql
        = execucao.etiqueta.sqlFixaImpressao.trimmed().isEmpty() ? layout.sql : execucao.etiqueta.sqlFixaImpressao;
    Query dados;
    abreDados(dados, sql);
    Query formatado;
    formatado.DatabaseName = databaseName;
    formatado.setSQL(EnvolveSQLLayout(listaSelect(layout, dados), sql));
    // The wrapped statement contains the data statement and so declares the same parameters.
    // Copying the values makes both run with equal input without calculating the offers again.
    for (int i = 0; i < dados.ParamCount(); ++i)
        formatado.ParamByName(dados.Params(i).Name()).setValue(dados.Params(i).Value());
    formatado.Open();
    if (formatado.IsEmpty()) {
        semLinhas(layout, dados);
        return Resultado::NaoImpresso;
    }
    // Read only now because listaSelect, called above, may have raised it.
    if (execucao.Impressaodll)
        return enviaDireto(formatado) ? Resultado::Impresso : Resultado::NaoImpresso;
    arquivo = *nome;
    gravaArquivo(formatado, arquivo);
    return Resultado::Enviar;
}

bool ImpressaoLayoutRegistro::envia(const QString &arquivo)
{
    const TEtiqueta &e = execucao.etiqueta;
    const int retorno = e.usaSpoolImpressora ? EnviaArquivoSpool(arquivo, e.portaImpressora, execucao)
                                             : EnviaArquivoPorta(arquivo, e.portaImpressora, execucao);
    // Removed before the result is looked at, so neither a sent nor a failed label leaves its file
    // behind.
    QFile::remove(arquivo);
    if (retorno == 0)
        return true;
    GravacaoEtiqueta(execucao).CancelaEtiquetaGerada(QStringLiteral("04-Falha na impressão"));
    return false;
}

bool ImpressaoLayoutRegistro::ImprimeLayoutRegistro(const CabecalhoLayout &layout)
{
    // The flag belongs to the run, so a value left by an earlier layout would send this one the
    // wrong way.
    execucao.Impressaodll = false;
    QString arquivo;
    Resultado resultado = Resultado::NaoImpresso;
    try {
        resultado = geraEtiqueta(layout, arquivo);
    } catch (const EAbort &) {
        // An abort skips all the steps below: no message, no cancelling and no record of use.
        throw;
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "layout de registro" << layout.id << "falhou:" << erro.what();
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
        const QString texto
            = QCoreApplication::translate("ImpressaoLayoutRegistro",
                                          "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r")
            + FloatToStr(layout.id) + QStringLiteral(" - ") + layout.descricao + QStringLiteral("!\r\r")
            + QString::fromUtf8(erro.what());
        execucao.MostraMensagemSincronizada(texto, 9, true);
        GravacaoEtiqueta(execucao).CancelaEtiquetaGerada(QStringLiteral("03-") + texto);
        resultado = Resultado::NaoImpresso;
    }
    // The use is recorded whatever the result was, also after a failure handled above; only id 0
    // is left out.
    if (layout.id != 0)
        RegistraUsoLayout(databaseName, layout.id);
    const TEtiqueta &e = execucao.etiqueta;
    // Depends on the request's flag and a cracha that is not blank, not on `resultado`, and
    // happens before a waiting file is sent.
    if (e.setaImpressaoClassificacaoFinalRastreabilidade && !e.cracha.trimmed().isEmpty())
        GravacaoEtiqueta(execucao).MarcaRegistroAbateImpresso(e);
    // Impresso means the direct mode has already sent the text. Enviar leaves the answer to envia,
    // and NaoImpresso stays false.
    bool impresso = resultado == Resultado::Impresso;
    if (resultado == Resultado::Enviar)
        impresso = envia(arquivo);
    execucao.Impressaodll = false;
    return impresso;
}
