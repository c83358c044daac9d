/*
 * Builds the window that drives the simulator by hand. The controls start from the simulator's
 * state and then push each change straight into it, so the window keeps no weight or status of its
 * own. The server only reports back, through its client count. The barcode row is optional and is
 * added after construction by adicionaLeitor.
 */
#include "janelasimulador.h"

#include "caixapeso.h"

#include "servidorbalanca.h"
#include "simuladorbalanca.h"
#include "terminalleitor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Both references are kept, not owned, so the simulator and the server must outlive the window.
JanelaSimulador::JanelaSimulador(SimuladorBalanca &simulador, ServidorBalanca &servidor, QWidget *parent)
    : QWidget(parent), m_simulador(simulador), m_servidor(servidor)
{
    setWindowTitle(QStringLiteral("Simulador de balança"));

    m_peso = new CaixaPeso(this);
    m_peso->setObjectName(QStringLiteral("ndtPeso"));
    // Decimals come before the range because the spin box rounds its limits to them: with the
    // default two, 999.999 would become 1000.00. The range in turn comes before the value, which
    // is clamped to it.
    m_peso->setDecimals(3);
    m_peso->setRange(0.0, simulador.formato().pesoMaximo());
    m_peso->setSingleStep(0.1);
    m_peso->setSuffix(QStringLiteral(" kg"));
    m_peso->setValue(simulador.peso());
    // Every keystroke is a new weight on the plate, as when goods are put on a real scale.
    m_peso->setKeyboardTracking(true);

    m_estavel = new QCheckBox(QStringLiteral("Estável"), this);
    m_estavel->setObjectName(QStringLiteral("cbEstavel"));
    m_estavel->setChecked(simulador.estavel());

    m_semSinal = new QCheckBox(QStringLiteral("Sem sinal"), this);
    m_semSinal->setObjectName(QStringLiteral("cbSemSinal"));
    m_semSinal->setChecked(simulador.semSinal());

    m_situacao = new QLabel(this);
    m_situacao->setObjectName(QStringLiteral("lblSituacao"));

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Peso"), m_peso);
    layout->addRow(m_estavel);
    layout->addRow(m_semSinal);
    layout->addRow(m_situacao);

    // Connected only after the controls hold their initial values, so filling them in does not
    // write back to the simulator.
    connect(m_peso, &QDoubleSpinBox::valueChanged, this, [this](double peso) { m_simulador.definePeso(peso); });
    connect(m_estavel, &QCheckBox::toggled, this, [this](bool marcado) { m_simulador.defineEstavel(marcado); });
    connect(m_semSinal, &QCheckBox::toggled, this, [this](bool marcado) { m_simulador.defineSemSinal(marcado); });
    connect(&m_servidor, &ServidorBalanca::clientesMudaram, this, &JanelaSimulador::mostraClientes);
    // The signal tells only of later changes; this call gives the label its first text.
    mostraClientes(m_servidor.clientes());
}

void JanelaSimulador::mostraClientes(qsizetype quantidade)
{
    m_situacao->setText(QStringLiteral("127.0.0.1:%1 — %2 cliente(s)").arg(m_servidor.porta()).arg(quantidade));
}

void JanelaSimulador::mostraAoLado()
{
    // Set before show(), since changing a window flag hides a window that is already visible.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    show(); // the frame's size is known once the window is shown
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1: on an area 1920 wide from 0, a frame
        // of 300 goes to 1919 - 300 + 1 = 1620 and ends on the last column.
        move(area.right() - frameGeometry().width() + 1, area.top());
    }
}

void JanelaSimulador::adicionaLeitor(TerminalLeitor &leitor)
{
    // Set before the connections below, which are the only way into leCodigo, so it can use the
    // reader without a null check. The reader is not owned.
    m_leitor = &leitor;
    m_codigo = new QLineEdit(this);
    m_codigo->setObjectName(QStringLiteral("edtCodigo"));
    m_codigo->setPlaceholderText(QStringLiteral("código de barras"));
    m_ler = new QPushButton(QStringLiteral("Ler"), this);
    m_ler->setObjectName(QStringLiteral("btnLerCodigo"));
    m_lido = new QLabel(leitor.dispositivo(), this);
    m_lido->setObjectName(QStringLiteral("lblLido"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(m_codigo, 1);
    linha->addWidget(m_ler);
    // The cast holds because the constructor installs a QFormLayout; another layout there must
    // change this too.
    auto *layout = static_cast<QFormLayout *>(this->layout());
    layout->addRow(QStringLiteral("Leitor"), linha);
    layout->addRow(m_lido);
    connect(m_ler, &QPushButton::clicked, this, &JanelaSimulador::leCodigo);
    connect(m_codigo, &QLineEdit::returnPressed, this, &JanelaSimulador::leCodigo);
}

// The code goes out as the reader sends it; the field empties for the next one.
void JanelaSimulador::leCodigo()
{
    const QString codigo = m_codigo->text();
    if (codigo.isEmpty())
        return;
    const bool enviado = m_leitor->envia(codigo.toLatin1());
    // A code that was not sent stays in the field, so the operator can try again without typing it
    // anew.
    m_lido->setText(enviado ? QStringLiteral("Lido: %1").arg(codigo) : QStringLiteral("Não enviado: %1").arg(codigo));
    if (enviado)
        m_codigo->clear();
}
