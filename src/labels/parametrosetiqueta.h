#pragma once
// The named, typed values a ZPL layout's data statement may ask for, and the printing of that
// layout: one label per row of its data statement, the row's columns filled into the template of
// the printer's resolution.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Type codes of a value; the numbers also appear in the operator's message.
enum TipoDadosEtiqueta { tdTexto = 1, tdInteiro = 3, tdReal = 6, tdDataHora = 11 };

struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;
    int tipoDados = tdTexto;
};

class TParametrosEtiquetaList {
public:
    // Where a label's text goes: EnviaTextoPorta. Tests put a double of their own in its place.
    using EnvioTexto = void (*)(const QString &texto, const QString &porta);
    static void defineEnvioTexto(EnvioTexto envio); // nullptr: EnviaTextoPorta again

    int Add(const TParametrosEtiqueta &Value);
    int Count() const { return static_cast<int>(itens.size()); }
    const TParametrosEtiqueta &Get(int Index) const { return itens.at(Index); }
    const TParametrosEtiqueta &Items(int Index) const { return Get(Index); }
    // The first of that name, without regard to case; nullptr when none.
    const TParametrosEtiqueta *GetParam(const QString &ParamName) const;
    const TParametrosEtiqueta *Params(const QString &ParamName) const { return GetParam(ParamName); }

    // Prints one label per row of the layout's data statement (or of `sqlFixo` when not empty)
    // to the port; no row prints nothing and is no failure. An empty resolution is the
    // station's. Every failure raises std::runtime_error with the operator's text, except the
    // silent abort and the port's own errors, which pass as they are.
    bool ImprimeLayoutZPL(const QString &porta, const QString &sqlFixo, const QString &resolucao, double idLayout);
    // The label texts that printing would send, one per row, in order; reads only.
    QStringList MontaEtiquetasZPL(const QString &sqlFixo, const QString &resolucao, double idLayout) const;

private:
    static void registraUsoDoLayout(double idLayout);

    QList<TParametrosEtiqueta> itens;
};
