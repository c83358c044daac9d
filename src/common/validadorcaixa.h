#pragma once
// Turns the letters typed into a line edit into upper or lower case as they arrive, pasted text
// included (the edit's character case). Text set by the program is left as it is.
#include <QValidator>

class QLineEdit;

class ValidadorCaixa : public QValidator {
    Q_OBJECT
public:
    enum Caixa { Maiusculas, Minusculas };

    ValidadorCaixa(Caixa caixa, QObject *parent);

    State validate(QString &texto, int &posicao) const override;

    static void forcaMaiusculas(QLineEdit &edit);
    static void forcaMinusculas(QLineEdit &edit);
    // Shows each character as "*".
    static void mascaraSenha(QLineEdit &edit);

private:
    Caixa caixa;
};
