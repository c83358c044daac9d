#pragma once
// The accounting inconsistencies recorded for this session: a grid with a row count in its
// footer, and a printed report. Only the error dialog opens it, after an online-accounting error.
#include "common/tf_single_form5.h"
#include "host/tf_erro.h"

class ImpressoInconsistencias;
class ModeloQuery;
class QAction;
class QLabel;
class QTableView;
class QToolButton;
class Query;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5, public RelatorioInconsistencias {
    Q_OBJECT
public:
    // SemBanco builds the screen alone, with its list closed (pictures of the screen without a
    // database); the program always loads it.
    enum class Carga { ComBanco, SemBanco };

    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr, Carga carga = Carga::ComBanco);

    QAction *ToolButton1 = nullptr;
    QToolButton *B_Imprime = nullptr;
    Query *Q_Inconsistencia = nullptr;
    ModeloQuery *DS_Inconsistencia = nullptr;
    QWidget *cxGrid1 = nullptr;
    QTableView *cxGrid1DBTableView1 = nullptr;
    QLabel *RodapeTotal = nullptr; // the grid's footer: "Total:" and the row count
    ImpressoInconsistencias *Relatorio = nullptr;

    // The error dialog's view of the screen.
    void reabreLista() override;
    bool listaVazia() override;
    void exibeModal() override;

public slots:
    void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    void FormCreate();
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void montaGrade();
    void ajustaColunas(Query &q);
    void atualizaRodape();
    void posicionaRodape();

    QString sEmpresaContabil;
    QString sPeriodoContabil;
};
