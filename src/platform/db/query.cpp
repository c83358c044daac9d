/*
 * Runs a SQL text with named parameters and holds its whole result in memory as an editable,
 * navigable list of rows. Opening parses the parameters, has the dialect translate the text,
 * prepares or reuses a statement, runs it under a savepoint guard and copies the rows out.
 * Navigation and editing then work on that list alone, and changes reach the database through
 * UpdateObject, at Post or Delete or later in ApplyUpdates. Signals around each change of
 * structure keep attached models in step, and moving to another row first posts the one being
 * edited.
 */
#include "platform/db/query.h"

#include "platform/db/binds.h"
#include "platform/db/database.h"
#include "platform/db/errobanco.h"
#include "platform/db/log.h"
#include "platform/db/protecaoinstrucao.h"
#include "platform/db/updatesql.h"

#include <QCache>
#include <QMutex>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Values of parameters that carry secrets never reach the log.
bool secreto(const QString &nome)
{
    return nome.contains(QLatin1StringView("SENHA"), Qt::CaseInsensitive)
        || nome.contains(QLatin1StringView("PASSWORD"), Qt::CaseInsensitive);
}

QMetaType tipoDoCampo(const QSqlField &campo)
{
    // Numbers reach the program as floating-point values, whatever their width on the server.
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return QMetaType::fromType<double>();
    default: return campo.metaType();
    }
}

// A null matches only another null. Numbers are compared as numbers unless the searched value is a
// string; then both sides are compared as text, where the options apply: with loPartialKey, "MAR"
// finds "MARIA".
bool valoresIguais(const QVariant &campo, const QVariant &procurado, OpcoesLocate opcoes)
{
    if (campo.isNull() || procurado.isNull())
        return campo.isNull() && procurado.isNull();
    const bool numeros = campo.metaType().id() == QMetaType::Double && procurado.canConvert<double>()
        && procurado.metaType().id() != QMetaType::QString;
    if (numeros)
        return campo.toDouble() == procurado.toDouble();
    if (campo.metaType().id() == QMetaType::QDateTime)
        return campo.toDateTime() == procurado.toDateTime();
    const Qt::CaseSensitivity caixa = opcoes.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString texto = campo.toString();
    const QString alvo = procurado.toString();
    return opcoes.testFlag(loPartialKey) ? texto.startsWith(alvo, caixa) : texto.compare(alvo, caixa) == 0;
}

// The binds of a statement text, parsed once: run-time statements are local queries made anew
// for every label, from the same few texts.
QStringList bindsDoTexto(const QString &texto)
{
    static QMutex trava;
    static QCache<QString, QStringList> analisados(256);
    QMutexLocker trancado(&trava);
    // The list is copied while the lock is held, because an insertion by another thread may evict
    // and delete the cached object.
    if (const QStringList *binds = analisados.object(texto))
        return *binds;
    // Parsing runs outside the lock so that other threads need not wait. Two threads may parse the
    // same text; the second insertion simply replaces the first.
    trancado.unlock();
    const QStringList binds = bindsDistintos(texto);
    trancado.relock();
    analisados.insert(texto, new QStringList(binds));
    return binds;
}

// A static inside the function gives one trace callback shared by all queries, built on first use.
std::function<void(const Query::InstrucaoExecutada &)> &rastreioInstrucoes()
{
    static std::function<void(const Query::InstrucaoExecutada &)> rastreio;
    return rastreio;
}

} // namespace

void Query::defineRastreio(std::function<void(const InstrucaoExecutada &)> rastreio)
{
    rastreioInstrucoes() = std::move(rastreio);
}

// The statement as bound, for the trace: the values are those the driver holds.
Query::InstrucaoExecutada Query::executadaDe(const QSqlQuery &instrucao) const
{
    InstrucaoExecutada executada{
        traducao.texto, traducao.bindPorNome, {}, instrucao.boundValues(), traducao.preparacao};
    // One name for each bind position, in the order of traducao.binds.
    for (qsizetype i = 0; i < traducao.binds.size(); ++i)
        executada.nomes << QLatin1Char(':') + parametros[parametroDoBind[i]].Name();
    return executada;
}

void Query::rastreiaComando(const char *comando)
{
    if (const auto &rastreio = rastreioInstrucoes())
        rastreio({QString::fromLatin1(comando), false, {}, {}, {}});
}

// Pairs the model's reset signals even when the work between them throws.
class Query::Reestruturacao {
public:
    explicit Reestruturacao(Query &q) : query(q)
    {
        // While controls are disabled, DisableControls has already sent the opening signal and
        // EnableControls will send the closing one, so a pair sent here would nest inside theirs.
        if (!query.ControlsDisabled())
            emit query.antesDeReestruturar();
    }
    ~Reestruturacao()
    {
        if (!query.ControlsDisabled())
            emit query.reestruturado();
    }

private:
    Query &query;
};

Query::Query(QObject *parent) : QObject(parent) { }

Query::Query(Database &database, QObject *parent) : QObject(parent), databaseFixo(&database) { }

Query::~Query()
{
    soltaPreparada(true);
}

// A statement that went through is kept on its connection for the next query of the same text.
void Query::soltaPreparada(bool reutilizavel)
{
    // consultas lists the queries holding a statement of that database, so the entry leaves
    // together with the statement. With a null bancoDaPreparada the database is not touched at
    // all.
    if (bancoDaPreparada) {
        bancoDaPreparada->consultas.removeOne(this);
        if (reutilizavel && preparada)
            bancoDaPreparada->guardaPreparada(textoPreparado, conexaoPreparada, std::move(preparada));
    }
    preparada.reset();
    bancoDaPreparada = nullptr;
}

void Query::desligaDoBanco()
{
    Close();
    esquecePreparacao();
    // Must follow Close, which has just moved the fields into camposAnteriores; fields of the old
    // connection are not to be reused.
    camposAnteriores.clear();
}

void Query::esquecePreparacao()
{
    bancoDaPreparada = nullptr; // the database forgets us itself
    preparada.reset();
    traducaoValida = false;
}

void Query::setSQL(const QString &texto)
{
    SQL = texto.split(QLatin1Char('\n'));
}

Database &Query::database()
{
    // Without a fixed database the name is looked up on every call, so a changed DatabaseName
    // takes effect at the next use.
    return databaseFixo ? *databaseFixo : Database::porNome(DatabaseName);
}

// Parameters follow the SQL text; values of names that stay are kept, as callers expect.
void Query::analisaSQL()
{
    // Every parameter access comes through here, so an unchanged text must return early. That also
    // keeps references returned by Params and ParamByName usable until the SQL changes.
    if (SQL == linhasAnalisadas && !textoAnalisado.isNull())
        return;
    const QString texto = SQL.join(QLatin1Char('\n'));
    std::vector<Parametro> novos;
    for (const QString &nome : bindsDoTexto(texto)) {
        // The search runs on the old list, so a parameter whose name is still in the text brings
        // along both its value and its declared type.
        Parametro *antigo = FindParam(nome);
        novos.push_back(antigo ? *antigo : Parametro(nome));
    }
    // Replacing the vector invalidates pointers and references to the earlier parameters.
    parametros = std::move(novos);
    linhasAnalisadas = SQL;
    textoAnalisado = texto;
    traducaoValida = false;
}

int Query::ParamCount()
{
    analisaSQL();
    return static_cast<int>(parametros.size());
}

Parametro &Query::Params(int indice)
{
    analisaSQL();
    // An index out of range throws std::out_of_range.
    return parametros.at(indice);
}

// Does not parse the SQL itself: analisaSQL calls it in the middle of a rebuild, so other callers
// must have the list up to date first.
Parametro *Query::FindParam(const QString &nome)
{
    for (Parametro &p : parametros) // as written first: the common case, and cheap
        if (p.Name() == nome)
            return &p;
    for (Parametro &p : parametros)
        if (p.Name().compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Parametro &Query::ParamByName(const QString &nome)
{
    analisaSQL();
    if (Parametro *p = FindParam(nome))
        return *p;
    throw ErroBanco(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), nome));
}

void Query::Open()
{
    if (Active())
        return;
    // Runs before the parameters are read, so the handler can still set their values or change the
    // SQL.
    if (BeforeOpen)
        BeforeOpen(*this);
    {
        Reestruturacao reestruturacao(*this);
        executa(true);
        // Set only once the statement has succeeded; if executa throws, the query stays closed and
        // the guard still ends the reset.
        estado = EstadoDataSet::dsBrowse;
        atual = linhas.isEmpty() ? -1 : 0;
        fim = inicio = true;
        // With rows, the query opens at the beginning and not at the end; without rows, both flags
        // are true.
        fim = linhas.isEmpty();
    }
    // The handlers run after the reset has ended, when attached models already show the new rows.
    if (AfterOpen)
        AfterOpen(*this);
    rolou();
}

void Query::ExecSQL()
{
    executa(false);
}

void Query::Close()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    // Nothing is posted or written here: a row in edit and any cached changes are dropped with the
    // rows.
    Reestruturacao reestruturacao(*this);
    linhas.clear();
    excluidas.clear();
    // The Campo objects are kept for a reopening with the same prepared statement, so their
    // settings and their addresses survive closing and opening again.
    camposAnteriores = std::move(campos);
    campos.clear();
    antesDaEdicao.reset();
    atual = -1;
    fim = inicio = true;
    estado = EstadoDataSet::dsInactive;
    // Ends the statement's result but leaves it prepared for the next Open.
    if (preparada)
        preparada->finish();
}

void Query::executa(bool abrindo)
{
    analisaSQL();
    Database &db = database();
    Dialeto &dialeto = db.dialeto();
    // One letter per parameter type forms a key. The translation depends on the types, so
    // declaring a parameter differently calls for a new one even when the text is the same.
    QString letras(static_cast<qsizetype>(parametros.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < parametros.size(); ++i)
        letras[i] = letraTipo(parametros[i].DataType());
    if (!traducaoValida || letras != tiposTraduzidos || !preparada || conexaoPreparada != db.identidadeConexao()) {
        TiposParametros tipos;
        for (const Parametro &p : parametros)
            tipos.append({p.Name().toUpper(), p.DataType()});
        traducao = dialeto.traduz(textoAnalisado, tipos);
        parametroDoBind.clear();
        // Maps each bind position to a parameter index, sparing a search by name at each run: with
        // parameters A and B, the binds A, B, A give 0, 1, 0.
        for (const QString &bind : std::as_const(traducao.binds))
            parametroDoBind.push_back(static_cast<std::size_t>(FindParam(bind) - parametros.data()));
        tiposTraduzidos = letras;
        traducaoValida = true;
        // The old statement is given back under its own text before another one is prepared.
        soltaPreparada(true);
    }

    // Created before the first attempt so that preparing is covered too. If something below
    // throws, its destructor undoes the statement.
    ProtecaoInstrucao protecao(db, dialeto);
    QSqlError erro;
    bool ok = tenta(db, dialeto, erro);
    // Lost objects or an outdated preparation are worth one more attempt with a fresh statement.
    // The savepoint is rolled back first, because after a failure an aborted transaction would
    // refuse the retry as well.
    if (!ok && (dialeto.objetoPerdido(erro, traducao) || dialeto.preparacaoVencida(erro))) {
        protecao.desfaz();
        soltaPreparada(false);
        ok = tenta(db, dialeto, erro);
    }
    // Comes before both the throw and the commit: the savepoint exists only inside the
    // transaction, so it has to be settled while that is still open.
    protecao.termina(ok);
    if (!ok) {
        soltaPreparada(false); // a failed preparation must not be reused
        throw ErroBanco::de(erro);
    }
    if (traducao.commitAoFinal && db.InTransaction())
        db.Commit();
    // Read before finish, since QSqlQuery reports -1 for a query that is no longer active.
    linhasAfetadas = preparada->numRowsAffected();
    if (abrindo)
        leResultado(*preparada, dialeto);
    else
        preparada->finish();
}

bool Query::tenta(Database &db, Dialeto &dialeto, QSqlError &erro)
{
    // Failures of the statement are returned through erro instead of thrown, which lets executa
    // decide on a second attempt. The objects the translation needs come first, as preparing may
    // already refer to them.
    dialeto.preparaObjetos(db.conexao(), traducao);
    QSqlQuery &instrucao = preparaInstrucao(db, traducao);
    if (instrucao.lastError().isValid()) {
        erro = instrucao.lastError();
        return false;
    }
    for (qsizetype i = 0; i < traducao.binds.size(); ++i) {
        const Parametro *p = &parametros[parametroDoBind[i]];
        const QVariant valor = dialeto.valorBind(p->DataType(), p->Value());
        if (traducao.bindPorNome)
            instrucao.bindValue(QLatin1Char(':') + p->Name(), valor);
        else
            instrucao.bindValue(static_cast<int>(i), valor);
    }
    // Called after binding, because the trace reads the bound values, and before exec, so that a
    // statement that fails is traced too.
    if (const auto &rastreio = rastreioInstrucoes())
        rastreio(executadaDe(instrucao));
    if (lcDb().isDebugEnabled()) {
        QStringList valores;
        for (const Parametro &p : parametros)
            valores << p.Name() + QLatin1Char('=') + (secreto(p.Name()) ? QStringLiteral("***") : p.AsString());
        qCDebug(lcDb).noquote() << traducao.texto << valores.join(QStringLiteral(", "));
    }
    if (instrucao.exec())
        return true;
    erro = instrucao.lastError();
    return false;
}

QSqlQuery &Query::preparaInstrucao(Database &db, const InstrucaoTraduzida &instrucao)
{
    // A statement still held belongs to the current translation: executa releases it whenever the
    // text, the types or the connection change.
    if (preparada)
        return *preparada;
    camposAnteriores.clear(); // another statement: other columns
    soltaPreparada(false);
    conexaoPreparada = db.identidadeConexao();
    // A statement taken from the connection's store is already prepared. A new one that fails to
    // prepare is noticed by tenta through lastError.
    preparada = db.preparadas.toma(instrucao.texto);
    if (!preparada) {
        preparada = std::make_unique<QSqlQuery>(db.conexao());
        preparada->prepare(instrucao.texto);
    }
    bancoDaPreparada = &db;
    // Added once for each statement acquired, matching the single removal in soltaPreparada.
    db.consultas.append(this);
    textoPreparado = instrucao.texto;
    return *preparada;
}

void Query::leResultado(QSqlQuery &resultado, Dialeto &dialeto)
{
    campos.clear();
    if (!camposAnteriores.empty()) {
        // Same prepared statement, same columns: reading the column description again costs
        // as much as the rows of a one-row select.
        campos = std::move(camposAnteriores);
        camposAnteriores.clear();
        leLinhas(resultado, dialeto, static_cast<int>(campos.size()));
        return;
    }
    const QSqlRecord registro = resultado.record();
    QStringList nomes;
    for (int i = 0; i < registro.count(); ++i) {
        // Repeated column names are made unique with "_1", "_2"... as callers expect.
        const QString lido = registro.fieldName(i);
        // Names quoted in the SQL keep the spelling the driver returned; the others go through the
        // dialect's naming.
        const QString base = traducao.nomesCitados.contains(lido) ? lido : dialeto.nomeColuna(lido);
        QString nome = base;
        // The suffix grows until the name is free, ignoring case: the columns ID, ID_1, ID become
        // ID, ID_1, ID_2.
        for (int n = 1; nomes.contains(nome, Qt::CaseInsensitive); ++n)
            nome = base + QLatin1Char('_') + QString::number(n);
        nomes << nome;
        const QSqlField campo = registro.field(i);
        campos.push_back(std::make_unique<Campo>(*this, i, nome, tipoDoCampo(campo), campo.length()));
    }
    leLinhas(resultado, dialeto, registro.count());
}

void Query::leLinhas(QSqlQuery &resultado, Dialeto &dialeto, int n)
{
    linhas.clear();
    excluidas.clear();
    // All rows are copied before the statement is finished, so later navigation needs no cursor on
    // the server.
    while (resultado.next()) {
        Linha linha;
        linha.valores.reserve(n);
        for (int i = 0; i < n; ++i)
            linha.valores.append(dialeto.valorLido(resultado.value(i)));
        linhas.append(std::move(linha));
    }
    resultado.finish();
}

void Query::garanteAberta() const
{
    if (!Active())
        throw ErroBanco(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
}

// Moving away from a row being edited or inserted posts it first.
void Query::garanteNavegacao()
{
    garanteAberta();
    // If Post throws, the caller's move does not happen and the row stays in edit.
    if (estado == EstadoDataSet::dsEdit || estado == EstadoDataSet::dsInsert)
        Post();
}

void Query::rolou()
{
    if (!ControlsDisabled())
        emit linhaAtualMudou(atual);
    if (AfterScroll) // scroll events still run while the grids are detached
        AfterScroll(*this);
}

// Callers set fim and inicio beforehand, because AfterScroll runs inside this call and may read
// them. Staying on the same row raises no event.
void Query::posicionaEm(int linha)
{
    const bool mudou = linha != atual;
    atual = linha;
    if (mudou)
        rolou();
}

void Query::First()
{
    garanteNavegacao();
    fim = linhas.isEmpty();
    inicio = true;
    posicionaEm(linhas.isEmpty() ? -1 : 0);
}

void Query::Last()
{
    garanteNavegacao();
    fim = true;
    inicio = linhas.isEmpty();
    // With no rows this gives -1, the value that stands for no current row.
    posicionaEm(static_cast<int>(linhas.size()) - 1);
}

void Query::Next()
{
    garanteNavegacao();
    inicio = false;
    // Going past the end keeps the last row current and only sets fim. With two rows, the first
    // Next moves from index 0 to 1 and the second stays on 1 with fim true.
    if (atual + 1 >= linhas.size()) {
        fim = true;
        return;
    }
    fim = false;
    posicionaEm(atual + 1);
}

void Query::Prior()
{
    garanteNavegacao();
    fim = false;
    // Also covers -1, so an empty result stays without a current row.
    if (atual <= 0) {
        inicio = true;
        return;
    }
    inicio = false;
    posicionaEm(atual - 1);
}

void Query::setRecNo(int numero)
{
    garanteNavegacao();
    // Numbers count from 1; one out of range leaves the position unchanged, although a pending
    // edit has already been posted.
    if (numero < 1 || numero > linhas.size())
        return;
    fim = inicio = false;
    posicionaEm(numero - 1);
}

// Scans from the first row, not from the current one, and stops at the first match. An unknown
// field name throws before the scan, and a search that finds nothing leaves the current row alone.
bool Query::Locate(const QString &nomes, const QVariantList &valores, OpcoesLocate opcoes)
{
    garanteNavegacao();
    QList<int> colunas;
    for (const QString &nome : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        colunas << FieldByName(nome.trimmed()).Index();
    for (int linha = 0; linha < linhas.size(); ++linha) {
        bool igual = true;
        // A field with no matching entry in valores is compared with a null, so it matches only a
        // null field.
        for (qsizetype k = 0; k < colunas.size() && igual; ++k)
            igual = valoresIguais(linhas[linha].valores[colunas[k]], valores.value(k), opcoes);
        if (igual) {
            fim = inicio = false;
            posicionaEm(linha);
            return true;
        }
    }
    return false;
}

Campo &Query::Fields(int indice)
{
    return *campos.at(indice);
}

// Finds nothing while the query is closed, because Close empties the field list.
Campo *Query::FindField(const QString &nome)
{
    for (auto &campo : campos)
        if (campo->FieldName().compare(nome, Qt::CaseInsensitive) == 0)
            return campo.get();
    return nullptr;
}

Campo &Query::FieldByName(const QString &nome)
{
    if (Campo *campo = FindField(nome))
        return *campo;
    throw ErroBanco(QStringLiteral("%1: Field '%2' not found").arg(objectName(), nome));
}

QStringList Query::nomesCampos() const
{
    QStringList nomes;
    for (const auto &campo : campos)
        nomes << campo->FieldName();
    return nomes;
}

QVariant Query::valorAtual(int coluna) const
{
    // Without a current row the answer is a null that still carries the field's type.
    if (atual < 0 || atual >= linhas.size())
        return QVariant(campos.at(coluna)->DataType());
    return linhas[atual].valores.at(coluna);
}

void Query::defineValorAtual(int coluna, const QVariant &valor)
{
    if (estado != EstadoDataSet::dsEdit && estado != EstadoDataSet::dsInsert)
        throw ErroBanco(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
    // Changes the row in place; what it held before is in antesDaEdicao when editing.
    linhas[atual].valores[coluna] = valor;
    if (!ControlsDisabled())
        emit linhaAlterada(atual);
}

void Query::novaLinha(int posicao)
{
    garanteNavegacao();
    {
        Reestruturacao reestruturacao(*this);
        Linha linha;
        // Each field starts as a null of its own type, which valoresIguais and the readers can
        // rely on.
        for (const auto &campo : campos)
            linha.valores.append(QVariant(campo->DataType()));
        linha.estado = EstadoLinha::Inserida;
        linhas.insert(posicao, linha);
        estado = EstadoDataSet::dsInsert;
        fim = inicio = false;
        atual = posicao;
    }
    // The row is already current and in insert mode, so the handler can fill in default values.
    if (AfterInsert)
        AfterInsert(*this);
    rolou();
}

void Query::Append()
{
    novaLinha(static_cast<int>(linhas.size()));
}

void Query::Insert()
{
    novaLinha(atual < 0 ? 0 : atual);
}

void Query::Edit()
{
    garanteAberta();
    if (estado == EstadoDataSet::dsEdit || estado == EstadoDataSet::dsInsert)
        return;
    // With no row to edit, the call starts an insertion instead.
    if (linhas.isEmpty()) {
        Append();
        return;
    }
    // This copy serves Cancel, which restores it, and Post, which compares with it to see whether
    // anything changed.
    antesDaEdicao = linhas[atual];
    estado = EstadoDataSet::dsEdit;
}

void Query::Post()
{
    if (estado != EstadoDataSet::dsEdit && estado != EstadoDataSet::dsInsert)
        return;
    if (BeforePost)
        BeforePost(*this); // an exception here refuses the post and keeps the row in edit
    Linha &linha = linhas[atual];
    // Originals are recorded only at the first change. If "A" is posted as "B" and then as "C"
    // under cached updates, they still hold "A", the value the database has.
    if (estado == EstadoDataSet::dsEdit && linha.estado == EstadoLinha::Inalterada
        && linha.valores != antesDaEdicao->valores) {
        linha.originais = antesDaEdicao->valores;
        linha.estado = EstadoLinha::Modificada;
    }
    // Without cached updates the row is written now. A failure throws before the state changes, so
    // the row stays in edit and can be corrected or cancelled.
    if (!CachedUpdates && UpdateObject && linha.estado != EstadoLinha::Inalterada) {
        aplica(linha, false);
        linha.estado = EstadoLinha::Inalterada;
        linha.originais.clear();
    }
    antesDaEdicao.reset();
    estado = EstadoDataSet::dsBrowse;
    if (!ControlsDisabled())
        emit linhaAlterada(atual);
    if (AfterPost)
        AfterPost(*this);
}

void Query::Cancel()
{
    if (estado == EstadoDataSet::dsInsert) {
        {
            Reestruturacao reestruturacao(*this);
            linhas.removeAt(atual);
            // The row that followed takes over, or the last one if none did: cancelling an append
            // at index 3 leaves index 2 current, and removing the only row gives -1.
            atual = std::min(atual, static_cast<int>(linhas.size()) - 1);
            estado = EstadoDataSet::dsBrowse;
            fim = linhas.isEmpty();
        }
        rolou();
    } else if (estado == EstadoDataSet::dsEdit) {
        // Restores the row's state and originals along with its values, so changes posted earlier
        // remain pending.
        linhas[atual] = *antesDaEdicao;
        antesDaEdicao.reset();
        estado = EstadoDataSet::dsBrowse;
        if (!ControlsDisabled())
            emit linhaAlterada(atual);
    }
}

void Query::Delete()
{
    garanteAberta();
    if (estado == EstadoDataSet::dsInsert) {
        Cancel();
        return;
    }
    if (linhas.isEmpty())
        throw ErroBanco(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    // The edit is undone first, so the deletion works from the row as last posted.
    if (estado == EstadoDataSet::dsEdit)
        Cancel();
    if (BeforeDelete)
        BeforeDelete(*this);
    Linha linha = linhas[atual];
    // An unchanged row has no originals yet, so its present values serve; a modified one keeps
    // those from before its first change.
    if (linha.estado == EstadoLinha::Inalterada)
        linha.originais = linha.valores;
    if (linha.estado != EstadoLinha::Inserida && !CachedUpdates && UpdateObject)
        aplica(linha, true); // written first: a refused delete keeps the row
    {
        Reestruturacao reestruturacao(*this);
        linhas.removeAt(atual);
        // A row still marked as inserted has not been written, so removing it leaves nothing to
        // delete in the database.
        if (linha.estado != EstadoLinha::Inserida && CachedUpdates)
            excluidas.append(linha);
        atual = std::min(atual, static_cast<int>(linhas.size()) - 1);
        fim = linhas.isEmpty();
    }
    if (AfterDelete)
        AfterDelete(*this);
    rolou();
}

void Query::aplica(const Linha &linha, bool excluida)
{
    if (!UpdateObject)
        throw ErroBanco(QStringLiteral("%1: UpdateObject não definido").arg(objectName()));
    // Deletion is decided before the row's state: a modified row that is deleted is written as an
    // Exclusao.
    const TipoAtualizacao tipo = excluida       ? TipoAtualizacao::Exclusao
        : linha.estado == EstadoLinha::Inserida ? TipoAtualizacao::Inclusao
                                                : TipoAtualizacao::Alteracao;
    UpdateObject->aplica(database(), tipo, nomesCampos(), linha.valores, linha.originais);
}

void Query::ApplyUpdates()
{
    garanteNavegacao();
    // Each change leaves the cache as soon as it is written, so a failure halfway keeps exactly
    // what is still to be written.
    while (!excluidas.isEmpty()) {
        // Deletions are written before insertions and changes, so a new row may take the key of a
        // deleted one.
        aplica(excluidas.first(), true);
        excluidas.removeFirst();
    }
    for (Linha &linha : linhas) {
        if (linha.estado == EstadoLinha::Inalterada)
            continue;
        aplica(linha, false);
        linha.estado = EstadoLinha::Inalterada;
        linha.originais.clear();
    }
}

void Query::CancelUpdates()
{
    // Done before the guard below, because Cancel may open a reset of its own and the two must not
    // nest.
    if (estado == EstadoDataSet::dsEdit || estado == EstadoDataSet::dsInsert)
        Cancel();
    Reestruturacao reestruturacao(*this);
    QList<Linha> restantes;
    for (Linha &linha : linhas) {
        // Rows that exist only in the cache are dropped; modified ones return to their originals.
        if (linha.estado == EstadoLinha::Inserida)
            continue;
        if (linha.estado == EstadoLinha::Modificada)
            linha.valores = linha.originais;
        linha.estado = EstadoLinha::Inalterada;
        linha.originais.clear();
        restantes.append(linha);
    }
    // Deleted rows come back at the end of the list, not at their former positions, until the
    // query is opened again.
    for (Linha &linha : excluidas) {
        linha.valores = linha.originais;
        linha.estado = EstadoLinha::Inalterada;
        restantes.append(linha);
    }
    excluidas.clear();
    linhas = restantes;
    atual = linhas.isEmpty() ? -1 : 0;
    fim = linhas.isEmpty();
}

bool Query::UpdatesPending() const
{
    if (!excluidas.isEmpty())
        return true;
    for (const Linha &linha : linhas)
        if (linha.estado != EstadoLinha::Inalterada)
            return true;
    return false;
}

void Query::DisableControls()
{
    // Calls may nest; only the outermost sends the signal, which holds attached models in reset
    // until the matching EnableControls.
    if (controlesDesligados++ == 0)
        emit antesDeReestruturar();
}

void Query::EnableControls()
{
    // A call without a matching DisableControls is ignored, and inner calls only lower the count.
    if (controlesDesligados == 0 || --controlesDesligados > 0)
        return;
    emit reestruturado();
    // Moves made meanwhile sent no signal to the grids, so the final position is announced once,
    // after the reset has ended.
    emit linhaAtualMudou(atual);
}
