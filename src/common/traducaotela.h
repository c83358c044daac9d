#pragma once
// Keeps a window's texts in the interface language. The forms write their fixed texts in Portuguese,
// marked for Qt's translation tools under the form's class name (QT_TR_NOOP, QT_TRANSLATE_NOOP);
// this object translates them when the window is shown and again at each language change, so a
// window already open follows the switch. A text the program writes later over a translated one
// becomes that widget's new source.
#include <QObject>

class QWidget;

class TraducaoTela : public QObject {
    Q_OBJECT
public:
    // Watches `janela` (and lives as its child).
    explicit TraducaoTela(QWidget *janela);

    // Translates every text of the window and its children now, from the window's class up to QDialog.
    static void traduz(QWidget &janela);
    // A caption the program writes while running (a label's or a button's text), given by its
    // Portuguese source: it is shown translated and follows the next language switches too.
    static void escreveTexto(QWidget &componente, const char *contexto, const char *fonte);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
};
