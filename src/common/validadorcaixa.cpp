/*
 * Rewrites the text of a line edit as it changes: validate() changes it in place and the edit
 * shows the result. The static helpers attach such a validator to an edit, or mask the edit as a
 * password field.
 */
#include "common/validadorcaixa.h"

#include <QLineEdit>

#include <algorithm>

ValidadorCaixa::ValidadorCaixa(Caixa caixa_, QObject *parent) : QValidator(parent), caixa(caixa_) { }

QValidator::State ValidadorCaixa::validate(QString &texto, int &posicao) const
{
    texto = caixa == Maiusculas ? texto.toUpper() : texto.toLower();
    // Upper case may lengthen a letter (ß becomes SS); the caret stays inside the text.
    posicao = std::min(posicao, static_cast<int>(texto.size()));
    return Acceptable;
}

void ValidadorCaixa::forcaMaiusculas(QLineEdit &edit)
{
    // setValidator takes no ownership, so the edit is also the parent and deletes the validator
    // with itself.
    edit.setValidator(new ValidadorCaixa(Maiusculas, &edit));
}

void ValidadorCaixa::forcaMinusculas(QLineEdit &edit)
{
    edit.setValidator(new ValidadorCaixa(Minusculas, &edit));
}

void ValidadorCaixa::mascaraSenha(QLineEdit &edit)
{
    edit.setEchoMode(QLineEdit::Password);
    edit.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}
