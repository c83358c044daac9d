#pragma once
// The terminal producing boxes end to end: the simulated network scale as a program of its own, the
// station's printer as a file, every dialog read and closed with its first answer. A suite seeds its
// line, products and order in its SetUp before calling this one's.
#include "janelaterminal.h"
#include "simuladorbalanca.h"

#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

class JanelaProducao : public JanelaTerminal {
protected:
    void SetUp() override
    {
        JanelaTerminal::SetUp();
        for (int i = 0; i < 10; ++i)
            operador.passosModais << [this](QDialog &dialogo) {
                for (QLabel *rotulo : dialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textosModais << rotulo->text();
                return 1;
            };
        arquivoEtiquetas = pasta.filePath(QStringLiteral("etiquetas.prn"));
    }

    void TearDown() override
    {
        // A run still printing belongs to this test: it ends before the window goes.
        espera([this] { return !terminal || !operacoes().requisicao().v_gera_etiqueta; }, 10000);
        JanelaTerminal::TearDown();
        BancoTeste::executa(QStringLiteral(
            "UPDATE norta_pcp.parametro_balanca_item SET comunicacao = NULL, ip = NULL, ip_porta = NULL, "
            "tamanho_buffer = NULL, posicoes_estab = NULL, posicoes_peso = NULL, porta = NULL, "
            "protocolo_captura_peso = NULL, comando_leitura_balanca = NULL WHERE id_parametro_balanca_item = 71"));
    }

    // The station's scale is the simulator on the network, weighing `peso` steadily.
    void balancaPesando(const QString &peso) { balancaDeRede({QStringLiteral("--peso"), peso}); }

    // The scale plays `passos`, lines of "weight E|I pauseMs", then holds the last one.
    void balancaComRoteiro(const QByteArray &passos)
    {
        const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
        QFile arquivo(roteiro);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(passos);
        arquivo.close();
        balancaDeRede({QStringLiteral("--roteiro"), roteiro});
    }

    void balancaDeRede(const QStringList &argumentos)
    {
        simulador = std::make_unique<Simulador>(
            QStringList{QStringLiteral("--porta"), QStringLiteral("0")} + argumentos, QStringLiteral("listening on"));
        ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET comunicacao = 'I', ip = '127.0.0.1', "
                           "ip_porta = %1, tamanho_buffer = 8, posicoes_estab = 1, posicoes_peso = 2, "
                           "inicio_string = 2, fim_string = 13, caracter_estab = 'E', caracter_zerada = 'I', "
                           "tamanho_string = 6, numero_decimais = 3, utiliza_estabilizacao_balanca = 1, "
                           "quantidade_verificacao_peso = 2, detectar_porta_serial = 0 "
                           "WHERE id_parametro_balanca_item = 71")
                .arg(simulador->resposta.section(QLatin1Char(':'), 1)));
    }

    // Login on the line with the printer port, the terminal open and F1.
    void abreNaLinha(double linha)
    {
        escolheLinha(linha);
        login->sessao.portaImpressora = arquivoEtiquetas;
        abreTerminal();
        terminal->B_Producao->click();
    }

    // The product typed and Enter.
    void digitaProduto(const QString &produto)
    {
        terminal->Edit2->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(terminal->Edit2, produto);
        QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    }

    bool confirmada() const
    {
        return terminal->BitBtn3->isEnabled() && terminal->LedConfirma->property("acesa").toBool();
    }

    // The first column of every row of `sql`.
    static QStringList linhas(const QString &sql)
    {
        QSqlQuery consulta(BancoTeste::banco().conexao());
        EXPECT_TRUE(consulta.exec(sql)) << sql.toStdString();
        QStringList resultado;
        while (consulta.next())
            resultado << consulta.value(0).toString();
        return resultado;
    }

    QString etiquetasImpressas() const
    {
        QFile arquivo(arquivoEtiquetas);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

    // What the operator was shown: the message boxes' texts and the modal dialogs' names and texts.
    std::string mostrado() const
    {
        QStringList textos = operador.modaisExibidos + textosModais;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos.join(QLatin1Char('\n')).toStdString();
    }

    QStringList textosModais;
    QTemporaryDir pasta;
    QString arquivoEtiquetas;
    std::unique_ptr<Simulador> simulador;
};
