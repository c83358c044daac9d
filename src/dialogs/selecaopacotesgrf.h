#pragma once
// The graphics packages of the dialog: every package with its description, and the packages that
// the production order's layouts use (listed under key 99), which start chosen.
#include <QList>
#include <QString>
#include <QVariant>

struct PacoteGRF {
    double id = 0;
    QString descricao;
    bool selecionado = false;
};

// Lists the layouts under key 99, each as a number (an empty value as 0).
void ListaLayoutsGRF(const QVariantList &layouts);
// Every package by id, marked when a layout listed under key 99 uses it.
QList<PacoteGRF> PacotesGRF();
