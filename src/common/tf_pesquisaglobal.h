#pragma once
// The oldest search dialog: the caller writes its own statement into `Query`, with a text bind
// WordSearch that the search fills with the operator's text (upper case, with "%" around it as the
// mode says), and reads the chosen row back through Open and GetResults.
#include "common/formulariopesquisa.h"

#include <QVariantList>

#include <functional>

class QDialog;
class QRadioButton;

class TF_PesquisaGlobal : public FormularioPesquisa {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    int ResultField = 1;     // 1-based column whose value Open returns
    bool WordSearch = false; // the word search is offered
    // The caller's table screen for these rows; kept for the caller, the dialog opens nothing.
    std::function<QDialog *()> TableForm;

    // Runs the statement, shows the rows and returns the value of column ResultField of the
    // chosen row (null when the operator cancels).
    void Open(QVariant &resultado);
    // A column (1-based) of the row chosen last; null when there is none.
    QVariant GetResults(int coluna) const;

    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciado;
    QRadioButton *RadioFinalizado;

public slots:
    void B_LocalizaClick() override;

private:
    void bindaBusca();

    QVariantList linhaEscolhida;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
