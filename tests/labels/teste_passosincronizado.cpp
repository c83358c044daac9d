// The label engine's hand-off of a worker's step to the user-interface thread: the step runs
// there, its exception comes back to the worker, and a step that is dropped unrun lets the worker
// go on with an error instead of waiting for ever.
#include "labels/passosincronizado.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Runs `trabalho` on a worker thread while this thread serves its events, and returns when the
// worker has ended. A standard thread: its join orders the worker's writes before the checks.
template <typename Trabalho>
void noTrabalhador(Trabalho trabalho)
{
    QEventLoop laco;
    std::thread trabalhador([&] {
        trabalho();
        QMetaObject::invokeMethod(&laco, "quit", Qt::QueuedConnection);
    });
    laco.exec();
    trabalhador.join();
}

// Swallows the receiver's wake-ups, as a loop that is gone would, and lets the receiver go.
class Descarta : public QObject {
protected:
    bool eventFilter(QObject *receptor, QEvent *evento) override
    {
        if (evento->type() != QEvent::MetaCall)
            return false;
        receptor->deleteLater();
        return true;
    }
};

TEST(PassoSincronizado, PassoRodaNaThreadDoReceptorEAExcecaoVoltaAoTrabalhador)
{
    PassoSincronizado receptor;
    QThread *threadDoPasso = nullptr;
    std::string erro;
    noTrabalhador([&] {
        try {
            receptor.executa([&] {
                threadDoPasso = QThread::currentThread();
                throw std::runtime_error("etiqueta recusada");
            });
        } catch (const std::runtime_error &e) {
            erro = e.what();
        }
    });
    EXPECT_EQ(threadDoPasso, QCoreApplication::instance()->thread());
    EXPECT_EQ(erro, "etiqueta recusada");
}

// Plain data passed back and forth between the worker and its steps: under the thread checker a
// missing ordering between the two sides is a failure.
TEST(PassoSincronizado, OQueOPassoTocaFicaOrdenadoComOTrabalhador)
{
    PassoSincronizado receptor;
    int etiquetas = 0;
    QStringList vistas;
    noTrabalhador([&] {
        for (int i = 0; i < 50; ++i) {
            ++etiquetas;
            receptor.executa([&] { vistas.append(QString::number(etiquetas)); });
        }
    });
    ASSERT_EQ(vistas.size(), 50);
    EXPECT_EQ(vistas.last(), QStringLiteral("50"));
}

TEST(PassoSincronizado, PassoDescartadoSemRodarLiberaOTrabalhadorComErro)
{
    QPointer<PassoSincronizado> receptor(new PassoSincronizado);
    Descarta filtro;
    receptor->installEventFilter(&filtro);
    bool rodou = false;
    bool falhou = false;
    noTrabalhador([&, r = receptor.data()] {
        try {
            r->executa([&] { rodou = true; });
        } catch (const std::runtime_error &) {
            falhou = true;
        }
    });
    EXPECT_TRUE(receptor.isNull());
    EXPECT_FALSE(rodou);
    EXPECT_TRUE(falhou);
}

} // namespace
