#pragma once
// What every form base shares: the form sees keys before its controls ("key preview"), the
// short-cuts of its pop-up menus work while the menus are closed, Qt's own dialog keys (Enter
// clicks a default button, Esc rejects) are off, and closing ends a modal run with mrCancel.
#include <QDialog>
#include <QList>

class QAbstractItemView;
class QKeyEvent;
class QMenu;

class FormularioBase : public QDialog {
    Q_OBJECT
public:
    explicit FormularioBase(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    bool KeyPreview = false;

    void reject() override;
    // antesDeMostrar runs here, before Qt's modal loop, so that what it raises reaches the caller.
    int exec() override;
    void setVisible(bool visivel) override;

protected:
    // Runs inside the show call, before the form appears: what it raises (the silent abort
    // included) reaches whoever asked for the show, and the form is not shown. A form whose show
    // step may refuse the opening (its FormShow) runs it from here.
    virtual void antesDeMostrar() { }
    // Runs each time the form becomes the active window (its FormActivate); an event handler
    // like any other.
    virtual void aoAtivar() { }

    // Lays the form out as the tool strip on top and, below it, the area where descendants put
    // their controls; returns that area.
    QWidget *montaCorpo(QWidget *faixa);
    // Key preview of the key itself (a Qt key code), before its character; set `Key` to 0 to
    // swallow it. Only while KeyPreview is on.
    virtual void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    // Key preview: `Key` is the key's character (13 Enter, 27 Esc, 8 Backspace); set it to
    // QChar() to swallow the key. Only while KeyPreview is on.
    virtual void FormKeyPress(QChar &Key);
    // Menus whose short-cuts the form answers (the form's pop-up menu).
    void registraMenuAtalhos(QMenu *menu);
    // The grid's current column moves one to the right, back to the first after the last.
    static void avancaColunaGrade(QAbstractItemView &grade);
    void focaProximoControle();

    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void observa(QObject *objeto);
    bool trataTecla(QKeyEvent &evento);
    bool disparaAtalho(const QKeyEvent &evento);

    QList<QMenu *> menusAtalho;
    bool centralizado = false;
    bool mostrarFeito = false; // antesDeMostrar ran in exec, ahead of the show it asks Qt for
};
