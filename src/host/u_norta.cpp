/*
 * Gathers shared routines for session queries, IN-lists, SQL text, form controls and small text
 * conversions. The database routines each build a local Query and let its errors go up to the
 * caller, except that ProximoSequencial replaces them with its own message. The IN-list pair
 * changes the table first and then the copy in ListasSessao, which is what a reopened session is
 * refilled from. AlternaTrechosSQL rewrites a query's text in place, and HabilitaControles walks a
 * widget tree recursively.
 */
#include "host/u_norta.h"

#include "common/comboconsulta.h"
#include "common/tnumedit.h"
#include "host/listassessao.h"
#include "platform/db/database.h"

#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSysInfo>
#include <QTextEdit>

namespace {

// Opens the query itself, so the caller must have bound the parameters already. No row gives an
// invalid QVariant.
QVariant primeiroValor(Query &q)
{
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.Fields(0).Value();
}

} // namespace

QDateTime DataHoraServidor()
{
    Query q;
    q.SQL << "SELECT SYSDATE Data FROM DUAL";
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

QString UsuarioBanco()
{
    Query q;
    q.SQL << "select user USER from dual";
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

int EmpresaSessao()
{
    Query q;
    q.SQL << "select NORTA.PKG_NORTA.Get_Empresa EMPRESA from dual";
    q.Open();
    return q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

QString NomeEmpresa(double codigo)
{
    // Zero and negative codes stand for all companies and return before any query runs.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    Query q;
    q.SQL << "SELECT RAZAO_SOCIAL NOME FROM NORTA_FIS.EMPRESA WHERE Codigo_Empresa = :empresa";
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q.Open();
    return q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &chave, const QString &valor,
                         const QString &filtro)
{
    Query q;
    // Identifiers cannot be bound, so the table, field, key and filter become part of the
    // statement text; valor alone is a parameter.
    q.SQL << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + chave
            + QStringLiteral(" = :1");
    // The parentheses hold an OR inside the filter together: without them, "key = :1 AND A OR B"
    // would also accept rows of other keys.
    if (!filtro.isEmpty())
        q.SQL << QStringLiteral("AND (") + filtro + QLatin1Char(')');
    q.ParamByName(QStringLiteral("1")).setAsString(valor);
    return primeiroValor(q);
}

QVariant BuscaConfiguracao(const QString &campo)
{
    // The same string is the select text and the name looked up in the result, so campo must be a
    // plain column name.
    Query q;
    q.SQL << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM NORTA.CONFIG_NORTA");
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.FieldByName(campo).Value();
}

// Each successful call uses up a sequence number, even when the caller then discards it.
double ProximoSequencial(const QString &nome)
{
    const QString sequencia = nome.trimmed();
    try {
        Query q;
        q.SQL << QStringLiteral("SELECT ") + sequencia + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception &) {
        throw ErroBanco(QStringLiteral("Sequence ") + sequencia
                        + QCoreApplication::translate("U_Norta", " não existe!"));
    }
}

void LimpaClausulaIn(int chave)
{
    Query q;
    q.SQL << "DELETE NORTA.CLAUSULA_IN WHERE CHAVE = :Chave";
    q.ParamByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.ExecSQL();
    // Reached only when the delete did not throw, so a failed delete leaves the copy as it was.
    ListasSessao::instancia().limpa(Database::porNome(q.DatabaseName), chave);
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    QString coluna;
    QString texto;
    // The variant's type picks the column, and the value is bound as text in each case. A type not
    // listed, such as bool, qlonglong or an invalid variant, throws before anything is written.
    switch (valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = QStringLiteral("NUMERO");
        texto = FloatToStr(valor.toDouble());
        break;
    case QMetaType::QDate:
        coluna = QStringLiteral("DATA");
        texto = DateToStr(valor.toDate());
        break;
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA");
        texto = DateTimeToStr(valor.toDateTime());
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER");
        texto = valor.toString();
        break;
    default: throw ErroBanco(QCoreApplication::translate("U_Norta", "Tipo de dado inválido!"));
    }
    Query q;
    q.SQL << QStringLiteral("insert into NORTA.CLAUSULA_IN (CHAVE, %1) values (:CHAVE, :DADOS)").arg(coluna);
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.ParamByName(QStringLiteral("DADOS")).setAsString(texto);
    q.ExecSQL();
    // Stores the very column and text that were bound, so that restaura can repeat the same
    // insert.
    ListasSessao::instancia().acrescenta(Database::porNome(q.DatabaseName), chave, coluna, texto);
}

void RegistraUsoLayout(const QString &databaseName, double idLayoutExp)
{
    Query q;
    // Sends the block to the database the caller names instead of the one a new Query starts with.
    q.DatabaseName = databaseName;
    q.SQL << " begin "
          << "   norta_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "
          << " end; ";
    q.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
    q.ExecSQL();
}

// Reading consumes the rows: a second call with no new ones returns an empty string, which
// sincroniza turns into an empty parameter list. A row named "*BDE*LANGUAGE" with the value 2
// becomes the line "LANGUAGE=2". The inner block ends the reading query before the delete runs.
QString LeParametrosSessao()
{
    QStringList linhas;
    {
        Query q;
        q.SQL << "select * from norta.norta_session where name like '*BDE*%' order by n_value";
        for (q.Open(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("NAME")).AsString().remove(QStringLiteral("*BDE*"))
                    + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    Query apaga;
    apaga.SQL << "delete from norta.norta_session where name like '*BDE*%'";
    apaga.ExecSQL();
    return linhas.join(QLatin1Char('\n'));
}

QString NomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString limpo = cliente.trimmed();
    // An unset variable reads as empty and falls back to the computer name. So does a name of
    // three characters or fewer: "PC1" is refused, "PC01" is taken.
    const bool usaComputador = limpo.isEmpty() || limpo == QLatin1StringView("Console")
        || limpo == QLatin1StringView("MS Sans Serif") || limpo.size() <= 3 || cliente.contains(QLatin1Char('?'))
        || cliente.contains(QChar(0xFF));
    if (!usaComputador)
        return cliente.toUpper();
    // The computer name: the host name up to its first dot, at most 15 characters.
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper();
}

QString PastaTemporaria()
{
    return QDir::tempPath() + QLatin1Char('/');
}

QString SubstituiTexto(const QString &texto, const QString &velho, const QString &novo)
{
    // Qt would insert novo around every character when asked to replace an empty string.
    if (velho.isEmpty())
        return texto;
    return QString(texto).replace(velho, novo, Qt::CaseSensitive);
}

namespace {

// Rewrites one block, from its start mark to its end mark inclusive.
QString trocaTrecho(const QString &trecho, const QString &inicioDe, const QString &inicioPara, const QString &fimDe,
                    const QString &fimPara, bool ativando)
{
    // Cuts both marks off by their lengths, so trecho must begin with inicioDe and end with fimDe.
    // Colons are doubled when switching off and halved when switching on: ":ID" becomes "::ID" and
    // comes back as ":ID".
    QString meio = trecho.mid(inicioDe.size(), trecho.size() - inicioDe.size() - fimDe.size());
    if (ativando)
        meio.replace(QStringLiteral("::"), QStringLiteral(":"));
    else
        meio.replace(QStringLiteral(":"), QStringLiteral("::"));
    return inicioPara + meio + fimPara;
}

} // namespace

// For a tag X, a live block lies between two closed SQL comments, X(I) and X(F). Switched off, it
// becomes one long comment that starts with X(R) and ends with X(R), so the server skips the text
// inside.
void AlternaTrechosSQL(Query &query, const QStringList &tags, bool ativar)
{
    QString texto = query.SQL.join(QLatin1Char('\n'));
    for (const QString &tag : tags) {
        const QString ativoInicio = QStringLiteral("/*") + tag + QStringLiteral("(I)*/");
        const QString ativoFim = QStringLiteral("/*") + tag + QStringLiteral("(F)*/");
        const QString desligadoInicio = QStringLiteral("/*") + tag + QStringLiteral("(R)");
        const QString desligadoFim = tag + QStringLiteral("(R)*/");
        const QString &inicioDe = ativar ? desligadoInicio : ativoInicio;
        const QString &fimDe = ativar ? desligadoFim : ativoFim;
        const QString &inicioPara = ativar ? ativoInicio : desligadoInicio;
        const QString &fimPara = ativar ? ativoFim : desligadoFim;
        // Each pass turns the start mark it found into the opposite form, so searching again from
        // the beginning moves on to the next block. A start mark with no end mark stops the work
        // on that tag and leaves the rest unchanged.
        for (;;) {
            const qsizetype inicio = texto.indexOf(inicioDe);
            if (inicio < 0)
                break;
            // Starting past the opening mark keeps the X(R) inside it from being taken for the
            // beginning of the closing mark.
            const qsizetype fim = texto.indexOf(fimDe, inicio + inicioDe.size());
            if (fim < 0)
                break;
            const qsizetype tamanho = fim + fimDe.size() - inicio;
            texto.replace(inicio, tamanho,
                          trocaTrecho(texto.mid(inicio, tamanho), inicioDe, inicioPara, fimDe, fimPara, ativar));
        }
    }
    query.setSQL(texto);
}

namespace {

// Controls whose own parts are not controls of the form: the routine does not go inside them.
bool composto(QWidget *w)
{
    return qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w)
        || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QAbstractButton *>(w);
}

// A group box of radio buttons is a radio group; any other group box is a plain container.
bool grupoDeOpcoes(QWidget *w)
{
    return qobject_cast<QGroupBox *>(w) && !w->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty();
}

// The controls whose enabled state follows: the edits other than single-line ones (the numeric
// edit among them), buttons and check boxes, radio groups, date edits, lookup combos and grids.
bool habilitadoPelaClasse(QWidget *w)
{
    const bool edicao = qobject_cast<TNumEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QAbstractSpinBox *>(w);
    // Radio buttons are left out because they follow their group box: Qt disables the children of
    // a disabled widget.
    const bool botao = qobject_cast<QAbstractButton *>(w) && !qobject_cast<QRadioButton *>(w);
    return edicao || botao || grupoDeOpcoes(w) || qobject_cast<ComboConsulta *>(w)
        || qobject_cast<QAbstractItemView *>(w);
}

} // namespace

// Changes the descendants of container but not container itself, which must not be null.
// Single-line edits turn read-only instead of disabled, so their text can still be selected and
// copied.
void HabilitaControles(QWidget *container, bool habilitar)
{
    for (QWidget *filho : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!composto(filho) && !filho->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(filho, habilitar);
        // TNumEdit is kept out of this branch so that it reaches the next one and is disabled.
        if (qobject_cast<QLineEdit *>(filho) && !qobject_cast<TNumEdit *>(filho))
            static_cast<QLineEdit *>(filho)->setReadOnly(!habilitar);
        else if (habilitadoPelaClasse(filho))
            filho->setEnabled(habilitar);
        // anything else (a label, a plain combo box, a radio button on its own) is left as it is
    }
}

// Decodes in two passes: digit pairs to bytes, then byte pairs to UTF-16 units, low byte first.
// "41004200" gives the bytes 41 00 42 00 and the text "AB". A digit or byte left without its
// partner is dropped.
QString HexParaTexto(const QByteArray &hexadecimal)
{
    // Whole pairs of digits only, up to the first that is not hexadecimal.
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < hexadecimal.size(); i += 2) {
        bool ok = false;
        const int valor = hexadecimal.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            break;
        bytes.append(static_cast<char>(valor));
    }
    QString texto;
    texto.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto += QChar(static_cast<char16_t>(static_cast<uchar>(bytes[i]) | (static_cast<uchar>(bytes[i + 1]) << 8)));
    return texto;
}

QString ValorAposIgual(const QString &texto)
{
    // The first equals sign counts, so "A=B=C" gives "B=C". Without one, the text is taken from
    // its start; both ways the result has at most 22 characters.
    const qsizetype igual = texto.indexOf(QLatin1Char('='));
    return igual < 0 ? texto.left(22) : texto.mid(igual + 1, 22);
}
