#pragma once
// A statement with named parameters and a buffered result with a current row. It also serves as
// an in-memory table: rows can be appended, edited and deleted, and with cached updates the
// changes are kept until ApplyUpdates hands them to the update object.
#include "platform/db/campo.h"
#include "platform/db/dialeto.h"
#include "platform/db/parametro.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Database;
class QSqlError;
class QSqlQuery;
class UpdateSQL;

enum class EstadoDataSet { dsInactive, dsBrowse, dsEdit, dsInsert };

enum OpcaoLocate { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(OpcoesLocate, OpcaoLocate)

class Query : public QObject {
    Q_OBJECT
public:
    enum class EstadoLinha { Inalterada, Inserida, Modificada };
    struct Linha {
        QVariantList valores;
        QVariantList originais; // values as read, for the update object's OLD_ parameters
        EstadoLinha estado = EstadoLinha::Inalterada;
    };

    // Runs on the database named DatabaseName ("Data_Base"), looked up at each execution.
    explicit Query(QObject *parent = nullptr);
    // Runs on this database only.
    explicit Query(Database &database, QObject *parent = nullptr);
    ~Query() override;

    QString DatabaseName = QStringLiteral("Data_Base");
    QStringList SQL;
    void setSQL(const QString &texto);

    int ParamCount();
    Parametro &Params(int indice);
    Parametro &ParamByName(const QString &nome);
    Parametro *FindParam(const QString &nome);

    void Open();
    void ExecSQL();
    void Close();
    bool Active() const { return estado != EstadoDataSet::dsInactive; }
    int RowsAffected() const { return linhasAfetadas; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return fim; }
    bool Bof() const { return inicio; }
    int RecordCount() const { return static_cast<int>(linhas.size()); }
    bool IsEmpty() const { return linhas.isEmpty(); }
    int RecNo() const { return atual + 1; } // 1-based; 0 when empty
    void setRecNo(int numero);
    bool Locate(const QString &campos, const QVariantList &valores, OpcoesLocate opcoes = {});
    bool Locate(const QString &campo, const QVariant &valor, OpcoesLocate opcoes = {})
    {
        return Locate(campo, QVariantList{valor}, opcoes);
    }

    int FieldCount() const { return static_cast<int>(campos.size()); }
    Campo &Fields(int indice);
    Campo &FieldByName(const QString &nome);
    Campo *FindField(const QString &nome);
    QStringList nomesCampos() const;

    EstadoDataSet State() const { return estado; }
    bool CachedUpdates = false;
    UpdateSQL *UpdateObject = nullptr;
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void ApplyUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlesDesligados > 0; }

    std::function<void(Query &)> BeforeOpen, AfterOpen, BeforeClose, AfterScroll;
    std::function<void(Query &)> BeforePost, AfterPost, BeforeDelete, AfterDelete, AfterInsert;

    // For fields and models: the value of a column in the current row or in any row.
    QVariant valorAtual(int coluna) const;
    void defineValorAtual(int coluna, const QVariant &valor);
    QVariant valor(int linha, int coluna) const { return linhas.at(linha).valores.at(coluna); }
    // Its database is closing: the query closes and lets its prepared statement go.
    void desligaDoBanco();
    // Its server session was lost and opened again: the rows read stay (they are still what the
    // operator sees); the statement is prepared again on the new session when it runs next.
    void esquecePreparacao();

    // A statement as it reaches the server: the translated text and its bound values (by name when
    // `porNome`). For measuring the layer against the bare work of the same statements.
    struct InstrucaoExecutada {
        QString texto;
        bool porNome = false;
        QStringList nomes;
        QVariantList valores;
        QString preparacao; // the server object it needs, created once per connection
    };
    // Called, from whichever thread runs it, before each statement of any query is executed;
    // empty (the default) for none. Set it while no query runs.
    static void defineRastreio(std::function<void(const InstrucaoExecutada &)> rastreio);
    // The transaction's own commands reach the trace as "BEGIN", "COMMIT" and "ROLLBACK".
    static void rastreiaComando(const char *comando);

signals:
    void antesDeReestruturar();
    void reestruturado();
    void linhaAlterada(int linha);
    void linhaAtualMudou(int linha);

private:
    class Reestruturacao;
    Database &database();
    void analisaSQL();
    InstrucaoExecutada executadaDe(const QSqlQuery &instrucao) const;
    void executa(bool abrindo);
    QSqlQuery &preparaInstrucao(Database &db, const InstrucaoTraduzida &instrucao);
    bool tenta(Database &db, Dialeto &dialeto, QSqlError &erro);
    void leResultado(QSqlQuery &resultado, Dialeto &dialeto);
    void leLinhas(QSqlQuery &resultado, Dialeto &dialeto, int colunas);
    void aplica(const Linha &linha, bool excluida);
    void posicionaEm(int linha);
    void garanteAberta() const;
    void garanteNavegacao();
    void novaLinha(int posicao);
    void rolou();

    Database *databaseFixo = nullptr;
    QStringList linhasAnalisadas; // SQL as last parsed; compared line by line, cheaply
    QString textoAnalisado;
    std::vector<Parametro> parametros;
    std::vector<std::unique_ptr<Campo>> campos;
    std::vector<std::unique_ptr<Campo>> camposAnteriores; // reused when the same statement reopens
    QList<Linha> linhas;
    QList<Linha> excluidas;
    std::optional<Linha> antesDaEdicao;
    int atual = -1;
    bool fim = true;
    bool inicio = true;
    int linhasAfetadas = 0;
    EstadoDataSet estado = EstadoDataSet::dsInactive;
    int controlesDesligados = 0;

    // The statement as sent last time, kept prepared while text and parameter types stay the same.
    QString tiposTraduzidos;                  // one letter per parameter type
    std::vector<std::size_t> parametroDoBind; // index in `parametros` of each placeholder
    bool traducaoValida = false;
    InstrucaoTraduzida traducao;
    std::unique_ptr<QSqlQuery> preparada;
    Database *bancoDaPreparada = nullptr;
    QString textoPreparado;
    void soltaPreparada(bool reutilizavel);
    const void *conexaoPreparada = nullptr; // the server session it was prepared on
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OpcoesLocate)
