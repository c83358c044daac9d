#pragma once
// "Impressão Etiquetas GRF": the graphics packages, those of the production order's layouts
// (listed under key 99 by the terminal) chosen from the start, sent to the port of PORT.INI.
#include "dialogs/enviopacotesgrf.h"
#include "dialogs/selecaopacotesgrf.h"

#include <QDialog>

#include <functional>

class QTableWidget;
class QTabWidget;
class QToolButton;
class QPushButton;

class TF_ImpressaoEtiquetaInternaGRF : public QDialog {
    Q_OBJECT
public:
    // `arquivoPorta`: the port file (PORT.INI of the current folder).
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget *parent = nullptr, QString arquivoPorta = QString());

    QTabWidget *paginas = nullptr;
    QTableWidget *grdGRF = nullptr;
    QTableWidget *grdLayout = nullptr;
    QPushButton *b_SelecionarTodos = nullptr;
    QPushButton *b_DesmarcarTodos = nullptr;
    QPushButton *b_InverterSelecao = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnPorta = nullptr;
    QToolButton *B_Sair = nullptr;
    // How "PRN" and "TSPRN" reach the station's default printer; empty: those ports are refused.
    EnvioPacotesGRF::Escrita impressoraDoSistema;

public slots:
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick();

private:
    void FormShow();
    QList<double> escolhidos() const;
    void marca(const std::function<bool(bool)> &novo);

    QString arquivoPorta;
};
