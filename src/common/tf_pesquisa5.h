#pragma once
// Base of the small always-on-top search windows: Esc and F9 through the pop-up menu, whose
// handlers the descendant binds.
#include "common/formulariobase.h"

class QAction;
class QMenu;

class TF_Pesquisa5 : public FormularioBase {
    Q_OBJECT
public:
    explicit TF_Pesquisa5(QWidget *parent = nullptr);

    QMenu *PopupMenu1;
    QAction *Sair1;
    QAction *Localizar1;
};
