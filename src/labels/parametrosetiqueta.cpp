/*
 * Turns the rows of a layout's data statement into label texts and sends them to a port. Printing
 * settles the resolution, reads the layout, binds the list's values to the statement and builds
 * the texts of all rows before the first is sent. An error in the layout, a parameter or a later
 * row therefore stops the run with nothing printed, while an error in sending leaves the earlier
 * labels printed and registered. The sending function is one pointer shared by all lists.
 */
#include "labels/parametrosetiqueta.h"

#include "host/u_norta.h"
#include "labels/camposlayout.h"
#include "labels/log.h"
#include "labels/saidaimpressora.h"
#include "labels/ultimaetiqueta.h"
#include "platform/db/binds.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"

#include <QCoreApplication>

#include <atomic>
#include <stdexcept>

namespace {

// Atomic because it may be replaced on one thread while another prints; null stands for
// EnviaTextoPorta.
std::atomic<TParametrosEtiquetaList::EnvioTexto> envioAtual{nullptr};

[[noreturn]] void falha(const QString &texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Gives the text of a value for the message about a parameter that does not fit its type; a null
// shows as empty.
QString textoDoValor(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    if (valor.metaType().id() == QMetaType::Double)
        return FloatToStr(valor.toDouble());
    if (valor.metaType().id() == QMetaType::QDateTime)
        return DateTimeToStr(valor.toDateTime());
    return valor.toString();
}

// A station without a row for the session's company gets "1", the 203 dpi code.
QString resolucaoDaEstacao()
{
    Query q;
    q.SQL << " select B.RESOLUCAO_IMPRESSORA_ZEBRA "
          << "   from norta_pcp.parametro_balanca b "
          << "  where b.codigo_empresa = :codigo_empresa "
          << "    and b.estacao = :estacao ";
    q.ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(EmpresaSessao());
    q.ParamByName(QStringLiteral("estacao")).setAsString(NomeEstacao());
    q.Open();
    return q.IsEmpty() ? QStringLiteral("1") : q.Fields(0).AsString();
}

// The station's resolution codes 1, 2, 3 name the 203, 300 and 600 dpi templates.
int dpiDaResolucao(const QString &resolucao)
{
    return resolucao == QLatin1StringView("3") ? 600 : resolucao == QLatin1StringView("2") ? 300 : 203;
}

struct ModeloLayout {
    QString sql;
    QString modelo;
};

// Fails when no row has this id with NOVO_LAYOUT = 1, when its statement is blank, or when the
// template picked by the resolution is blank. Blank templates of the other resolutions do no harm.
ModeloLayout leLayout(const QString &resolucao, double idLayout)
{
    Query q;
    q.SQL << "SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi "
          << "  FROM NORTA_VEN.LAYOUT_EXP L "
          << " WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP "
          << "   AND L.NOVO_LAYOUT = 1 ";
    q.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout);
    q.Open();
    const QString id = FloatToStr(idLayout);
    if (q.IsEmpty())
        falha(QCoreApplication::translate("TParametrosEtiquetaList",
                                          "Layout Etiqueta (%1) não localizado. Por favor verifique.")
                  .arg(id));
    if (q.Fields(0).AsString().trimmed().isEmpty())
        falha(
            QCoreApplication::translate("TParametrosEtiquetaList",
                                        "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                .arg(id));
    static const char *const resolucoes[] = {"1", "2", "3"};
    static const char *const mensagens[]
        = {QT_TRANSLATE_NOOP("TParametrosEtiquetaList",
                             "O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."),
           QT_TRANSLATE_NOOP("TParametrosEtiquetaList",
                             "O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."),
           QT_TRANSLATE_NOOP("TParametrosEtiquetaList",
                             "O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.")};
    ModeloLayout layout{q.Fields(0).AsString(), {}};
    // Field 0 is the statement, so the template of code i + 1 is in field i + 1: "2" matches at i
    // = 1 and reads Fields(2), the 300 dpi column, and a blank one there raises mensagens[1].
    for (int i = 0; i < 3; ++i) {
        if (resolucao != QLatin1StringView(resolucoes[i]))
            continue;
        layout.modelo = q.Fields(i + 1).AsString();
        if (layout.modelo.trimmed().isEmpty())
            falha(QCoreApplication::translate("TParametrosEtiquetaList", mensagens[i]).arg(id));
    }
    return layout;
}

// Types the parameter as the list says and gives it the value; false when the value does not
// fit the type.
bool defineParametro(Parametro &parametro, const TParametrosEtiqueta &item)
{
    const QVariant &valor = item.valor;
    bool ok = true;
    switch (item.tipoDados) {
    case tdTexto: parametro.setAsString(valor.toString()); break;
    case tdInteiro: parametro.setAsInteger(valor.toInt(&ok)); break;
    case tdReal: parametro.setAsFloat(valor.toDouble(&ok)); break;
    case tdDataHora:
        parametro.setAsDateTime(valor.toDateTime());
        ok = valor.toDateTime().isValid();
        break;
    default: return false;
    }
    // Tested after the switch, so that the setter has already given the parameter its type, and
    // before ok is returned, since a null that does not convert is no error.
    if (valor.isNull()) { // a null of any type travels as a null of the declared type
        parametro.Clear();
        return true;
    }
    return ok;
}

void ligaParametros(Query &dados, const TParametrosEtiquetaList &lista, const QString &sql, const QString &id)
{
    // Names are checked before the first value is bound. The loop below dereferences GetParam
    // without a test and relies on this check having covered the query's parameters.
    for (const QString &nome : listaBinds(sql))
        if (!lista.GetParam(nome))
            falha(QCoreApplication::translate(
                      "TParametrosEtiquetaList",
                      "Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                      .arg(nome, id));
    for (int i = 0; i < dados.ParamCount(); ++i) {
        Parametro &parametro = dados.Params(i);
        const TParametrosEtiqueta &item = *lista.GetParam(parametro.Name());
        if (!defineParametro(parametro, item))
            falha(QCoreApplication::translate("TParametrosEtiquetaList",
                                              "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                      .arg(parametro.Name(), textoDoValor(item.valor), QString::number(item.tipoDados)));
    }
}

// Copies the current row as pairs of column name and text, so it must run again after each Next().
QList<CampoLayout> camposDaLinha(Query &dados)
{
    QList<CampoLayout> campos;
    for (int i = 0; i < dados.FieldCount(); ++i)
        campos.append({dados.Fields(i).FieldName(), dados.Fields(i).AsString()});
    return campos;
}

} // namespace

void TParametrosEtiquetaList::defineEnvioTexto(EnvioTexto envio)
{
    envioAtual = envio;
}

// Returns the index of the new item. A repeated name is accepted, but GetParam goes on finding the
// first one, so the later value is not the one bound.
int TParametrosEtiquetaList::Add(const TParametrosEtiqueta &Value)
{
    itens.append(Value);
    return Count() - 1;
}

// The pointer leads into the list itself: a later Add may move the items and leave it dangling.
const TParametrosEtiqueta *TParametrosEtiquetaList::GetParam(const QString &ParamName) const
{
    for (const TParametrosEtiqueta &item : itens)
        if (item.nome.compare(ParamName, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QStringList TParametrosEtiquetaList::MontaEtiquetasZPL(const QString &sqlFixo, const QString &resolucao,
                                                       double idLayout) const
{
    const QString resolucaoUsada = resolucao.isEmpty() ? resolucaoDaEstacao() : resolucao;
    const ModeloLayout layout = leLayout(resolucaoUsada, idLayout);
    // sqlFixo replaces the statement alone. The template still comes from the layout, which is
    // read in full and must have a statement of its own even then.
    const QString sql = sqlFixo.isEmpty() ? layout.sql : sqlFixo;
    Query dados;
    dados.setSQL(sql);
    ligaParametros(dados, *this, sql, FloatToStr(idLayout));
    QStringList etiquetas;
    for (dados.Open(); !dados.Eof(); dados.Next())
        etiquetas << SubstituiCamposLayout(layout.modelo, camposDaLinha(dados));
    return etiquetas;
}

// The label is out by now: a failure to stamp the layout's use must not make it count as
// unprinted, or the operator would print a second label for the same box.
void TParametrosEtiquetaList::registraUsoDoLayout(double idLayout)
{
    try {
        RegistraUsoLayout(QStringLiteral("Data_Base"), idLayout);
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "uso do layout" << idLayout << "não registrado:" << erro.what();
    }
}

bool TParametrosEtiquetaList::ImprimeLayoutZPL(const QString &porta, const QString &sqlFixo, const QString &resolucao,
                                               double idLayout)
{
    // Settled here although MontaEtiquetasZPL would do it too: the template and the dpi registered
    // with each label then come from the same code, and the station is looked up once.
    const QString resolucaoUsada = resolucao.isEmpty() ? resolucaoDaEstacao() : resolucao;
    const QStringList etiquetas = MontaEtiquetasZPL(sqlFixo, resolucaoUsada, idLayout);
    // Read once, so that one run sends its labels through the same function even if another is set
    // meanwhile.
    const EnvioTexto envio = envioAtual.load();
    for (const QString &texto : etiquetas) {
        (envio ? envio : &EnviaTextoPorta)(texto, porta);
        // Reached only when the send did not throw, so a label that failed is neither registered
        // nor counted as a use. The use is stamped per label: three rows stamp it three times.
        UltimaEtiqueta::instancia().registra(texto, porta, dpiDaResolucao(resolucaoUsada));
        registraUsoDoLayout(idLayout);
    }
    qCDebug(lcEtiquetas) << "layout" << idLayout << "impresso:" << etiquetas.size() << "etiqueta(s) para" << porta;
    return true;
}
