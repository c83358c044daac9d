#pragma once
// What the search dialogs share: the tool strip (OK, Cancela, Localizar, Tabela), the search panel
// above a read-only grid on `Query`, the context menus of the grid and of the search field with
// their keys, a ROWID column kept out of the grid, and the end of a search (one row confirms it).
#include "common/formulariobase.h"
#include "platform/db/query.h"

#include <QVariant>

class FaixaFerramentas;
class ModeloQuery;
class QAction;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;
class QToolButton;

class FormularioPesquisa : public FormularioBase {
    Q_OBJECT
public:
    explicit FormularioPesquisa(QWidget *parent = nullptr);
    ~FormularioPesquisa() override;

    FaixaFerramentas *Panel_ToolBar;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Localiza;
    QToolButton *B_Tabela;
    QFrame *Panel1;
    QLineEdit *Word_Search;
    QTableView *DBGrid1;
    ::Query Query;

    // The grid's context menu, whose F3 and Esc also work from the other controls.
    QMenu *PopupMenu1;
    QAction *Localizar1;
    QAction *OK1;
    QAction *Cancela1;
    // The search field's context menu.
    QMenu *PopupMenu2;
    QAction *Localizar2;

    static bool ehRowid(const QString &nome);
    // The name as a quoted identifier, embedded double quotes doubled.
    static QString identificador(const QString &nome);

public slots:
    void B_OKClick();
    void B_CancelaClick();
    virtual void B_LocalizaClick() = 0;
    virtual void DBGrid1DblClick(const QModelIndex &indice);

protected:
    virtual void FormShow();
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void showEvent(QShowEvent *evento) override;

    // Offers the word search (its button, the search panel and the menu item) or takes it away.
    void ofereceBusca(bool oferecer);
    // After a search: exactly one row confirms it at once, more go back to the first.
    void concluiBusca();
    // The value of a 0-based column of the current row; null without a current row.
    QVariant valorAtual(int coluna);
    // The name of the field a grid column shows.
    QString campoDaColuna(int coluna);
    void mostraNaFaixa(QToolButton *botao, bool visivel);
    // Shows `Query` in the grid through this model (owned by the form), in place of the current one.
    void usaModelo(ModeloQuery *novo);

    ModeloQuery *modelo = nullptr;
    QWidget *areaCliente;
    QHBoxLayout *layoutPainel; // where each variant puts its search controls, after Word_Search
    bool modoBusca = false;

private:
    void escondeRowid();
    void ajustaColunas();
    static QAction *itemDoAtalho(const QMenu *menu, const QKeySequence &tecla);
};
