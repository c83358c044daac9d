#pragma once
// A station of the test's own whose barcode reader the test chooses: its name (the ClientName the
// dialogs read) and its peripheral row; both are put back when the test ends.
#include "suporte/bancoteste.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

class EstacaoLeitor {
public:
    // `tipo` "S" is a serial reader on `porta` cutting codes at `inicio` and `fim`; any other type
    // types into the fields. `semPortaSerial`: the station uses no port at all.
    EstacaoLeitor(const QString &tipo, const QString &porta, const QString &inicio, const QString &fim,
                  int semPortaSerial = 0)
        : anterior(qgetenv("ClientName"))
    {
        qputenv("ClientName", "ESTACAO-LEITOR");
        apaga();
        QSqlQuery q(BancoTeste::banco().conexao());
        q.prepare(QStringLiteral(
            "INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, tipo_leitor, "
            "porta_leitor, string_inicio_leitor, string_fim_leitor, bits_segundos_leitor, bits_dados_leitor, "
            "bits_parada_leitor, paridade_leitor, controle_fluxo_leitor, terminal_sem_porta_serial) "
            "VALUES (1700, 1, 'ESTACAO-LEITOR', ?, ?, ?, ?, 9600, 8, 1, 'NENHUM', 'NENHUM', ?)"));
        for (const QVariant &valor :
             {QVariant(tipo), QVariant(porta), QVariant(inicio), QVariant(fim), QVariant(semPortaSerial)})
            q.addBindValue(valor);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    ~EstacaoLeitor()
    {
        apaga();
        qputenv("ClientName", anterior);
    }
    EstacaoLeitor(const EstacaoLeitor &) = delete;
    EstacaoLeitor &operator=(const EstacaoLeitor &) = delete;

private:
    static void apaga()
    {
        BancoTeste::executa(
            QStringLiteral("DELETE FROM norta_pcp.parametro_balanca WHERE id_parametro_balanca = 1700"));
    }
    QByteArray anterior;
};
