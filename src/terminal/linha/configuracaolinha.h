#pragma once
// The line the terminal works on: the company's production parameters, the origin of the line's
// production, the rights and options it allows, and the change of line or process, after which
// the terminal starts over as at its opening.
#include "platform/db/query.h"

#include <QDate>

class Terminal;
class VisaoLinha;

class ConfiguracaoLinha {
public:
    ConfiguracaoLinha(Terminal &terminal, VisaoLinha &visao);

    Query Q_Parametros;
    Query Q_ParametroNumeroEtiqueta;

    void abreParametros(double codigoEmpresa);
    // The origin of the line: its name, the unit origin, the production button and the reprints.
    void ajustaOrigem(bool aoTrocarLinha);
    void ajustaEstornos();
    void ajustaPesoPadraoPermitido();
    void verificaCodigoFabrica();
    // Production mode, no box, no product, the product entry locked.
    void reiniciaModoOperacao();
    // The automatic weighing the line's origin asks for (never with the request/reply scale).
    void marcaPesagemAutomaticaDaOrigem();
    // The panels of the chosen line; run at the opening and whenever the line moves.
    void AjustaProcessoLinha();

    // The production day for the server's date and time of day ("HH24:MI") and the day's start.
    static QDate diaDeProducao(const QDate &servidor, const QString &horaTransacao, const QString &horaInicioDia);
    QDate diaProducao();

    void DBLookupComboBox2Enter();
    void DBLookupComboBox2CloseUp();
    void cmbProcessoDetalheEnter();
    void cmbProcessoDetalheCloseUp();

private:
    void Q_ParametrosAfterOpen();
    void reiniciaComoNaAbertura();
    void saiDoPesoPadrao();
    void ajustaBalancasDaEmpresa();

    Terminal &t;
    VisaoLinha &visao;
};
