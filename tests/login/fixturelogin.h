#pragma once
// The library as the host leaves it, synchronised on a connection of the test operator, with a
// small plant: two companies, their lines and processes, the operator's rights, the station's
// scale parameters and an active order. The operator is scripted.
#include "suporte/interacaoroteirizada.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

class LoginNoServidor : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The host's session becomes the named role's (OPERADOR, SEMDIREITO), as after DBSync.
    static void sincronizaComo(const QString &papel);
    static QString usuario(const QString &papel = QStringLiteral("OPERADOR"));
    static double oidDe(const QString &papel);

    InteracaoRoteirizada operador;
    QStringList errosInesperados;
};

// Runs administrative statements separated by ";" on the test database, as its owner.
void executaComandos(const QString &comandos);
// Shows the window and makes it the active one, so that focus changes send their events.
void ativa(QWidget &janela);
// Types the text into the control that has the focus.
void digita(const QString &texto);
void tecla(Qt::Key codigo);
