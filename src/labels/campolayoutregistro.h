#pragma once
// Record layouts as SQL: every field of a record becomes one formatted text column of a statement
// that wraps the layout's data statement; the columns of one record share the alias X + the
// record's order, so each record comes back as one group of columns and is written as one line.
// The same pieces build the pallet label, which has no trim option and no direct mode and joins
// its items in its own way.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The kind of the data statement's column that a value field names.
enum class TipoColunaLayout { Numerica, DataHora, Texto, Outra };

TipoColunaLayout TipoColunaLayoutDe(QMetaType tipo);

// The columns of one field row (the field joined to its record).
struct CampoLayoutRegistro {
    QString ordemRegistro;           // the record's order, as text ("3" names the alias X3)
    QString tipo;                    // "V" a column, "U" a column of hexadecimal UTF-16 text, else a constant
    QString formato;                 // the picture of the number and date conversion
    QString tamanho;                 // width in fixed records, as text
    QString conteudo;                // the constant, or the data statement's column name
    bool eliminaEspacoVazio = false; // trim the value instead of padding it
    bool fixo = false;               // the record is fixed-width
};

// How the pallet label differs from the record-layout file.
enum class JuncaoLayout {
    Registro, // "SELECT " first, then ", " + carriage return before every later item
    Pallet    // "SELECT " first, then ", " (carriage return + ", " before constants of fixed records)
};

struct OpcoesCampoLayout {
    bool eliminaEspaco = true; // the field's trim option counts
    bool modoDireto = true;    // kind "U" is a hexadecimal column (alias suffix "UNICODE")
    JuncaoLayout juncao = JuncaoLayout::Registro;
};

inline OpcoesCampoLayout OpcoesLayoutPallet()
{
    return {false, false, JuncaoLayout::Pallet};
}

bool EhCampoColuna(const CampoLayoutRegistro &campo);
// A field of kind "U" switches the layout into the direct mode (when the options allow it).
bool EhCampoUnicode(const CampoLayoutRegistro &campo, const OpcoesCampoLayout &opcoes);

// The select item of one field, or an empty text when the field adds nothing (a column of another
// kind). `tipoColuna` is ignored for constants.
QString MontaCampoLayout(const CampoLayoutRegistro &campo, TipoColunaLayout tipoColuna,
                         const OpcoesCampoLayout &opcoes = {});

// Appends an item to the select list being built; empty items are skipped.
void AcrescentaItemLayout(QString &lista, const QString &item, const CampoLayoutRegistro &campo,
                          const OpcoesCampoLayout &opcoes = {});

// The formatting statement around the data statement; with no item, one empty line per data row.
QString EnvolveSQLLayout(const QString &lista, const QString &sqlDados);

// One column of a formatting statement's row.
struct ColunaLinhaLayout {
    QString nome;
    QString valor;
};

// The group of a column: its name up to the first "_" (the database layer makes duplicate names
// unique as X1, X1_1, X1_2...).
QString GrupoColunaLayout(const QString &nome);

// The lines of one row: consecutive columns of one group joined, each line trimmed.
QStringList LinhasLayout(const QList<ColunaLinhaLayout> &colunas);
