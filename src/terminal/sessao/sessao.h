#pragma once
// The operator's session as the login leaves it: the user, the production place, the lines and
// processes the user may work on, the reversal rights, the scale file and the printer port. The
// login fills it and owns it; the terminal reads it, and its line and process changes move it.
// The current row of Q_Linha is the chosen line and that of Q_Processo the chosen process, so
// every combo bound to them shows the same choice.
#include "platform/db/query.h"

#include <QObject>
#include <QString>

class Sessao : public QObject {
    Q_OBJECT
public:
    explicit Sessao(QObject *parent = nullptr);

    Query Q_Direitos;
    Query Q_Linha;
    Query Q_Processo;
    Query Q_DireitosUsuarioEstorno;

    QString current_user;
    int codigo_user = 0;
    bool conectou = false;
    bool UsandoLocalProducao = false;
    int ID_Local_Producao = -1;
    QString arquivo_balanca; // the weight file of the station, when the scale writes one
    QString v_origem;        // the process type of the line last chosen
    QString portaImpressora;

    // A column of the chosen line.
    Campo &linha(const QString &coluna);
    double empresaDaLinha();
    double idLinha();
    bool possuiEtapas();
    // The chosen process of a line with stages; null without one.
    QVariant idProcesso();
    bool pesoDeArquivo() const { return !arquivo_balanca.isEmpty(); }
    // The reversal right of the user at the line's company: "T" any label, "U" the last one.
    QString permissaoEstorno();
    // Reads the chosen line's processes again (the first becomes the chosen one).
    void reabreProcessos();

signals:
    // The chosen line moved and its processes were read again.
    void linhaAjustada();
};
