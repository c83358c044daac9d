/*
 * Shows the settings of a serial port object owned by the caller and writes them back on
 * confirmation. The constructor builds the fields, with each combo item carrying its numeric or
 * enum value as item data beside the visible text, and ends by loading the port's present values.
 * The port stays untouched until SpeedButton2Click copies the fields into it and ends the dialog
 * with mrOk. The port is held by reference, so it must outlive the dialog.
 */
#include "dialogs/tf_configuraleitor.h"

#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
const int kVelocidades[] = {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
} // namespace

TF_ConfiguraLeitor::TF_ConfiguraLeitor(PortaSerial &porta, QWidget *parent) : TFilter5(parent), porta(porta)
{
    setObjectName(QStringLiteral("F_ConfiguraLeitor"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Configuração do Leitor")));
    auto *formulario = new QFormLayout(areaCliente);
    auto combo = [this](const char *nome) {
        auto *c = new QComboBox(areaCliente);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    edtPorta = new QLineEdit(areaCliente);
    edtPorta->setObjectName(QStringLiteral("edtPorta"));
    cmbVelocidade = combo("cmbVelocidade");
    for (int v : kVelocidades)
        cmbVelocidade->addItem(QString::number(v), v);
    cmbBitsDados = combo("cmbBitsDados");
    for (int b = 5; b <= 8; ++b)
        cmbBitsDados->addItem(QString::number(b), b);
    cmbBitsParada = combo("cmbBitsParada");
    // The item data is the enum's integer, so captions can be translated or reworded without
    // changing what is saved, and 1.5 needs no number of its own.
    cmbBitsParada->addItem(QStringLiteral("1"), int(ParadaSerial::Um));
    cmbBitsParada->addItem(QStringLiteral("1.5"), int(ParadaSerial::UmEMeio));
    cmbBitsParada->addItem(QStringLiteral("2"), int(ParadaSerial::Dois));
    cmbParidade = combo("cmbParidade");
    cmbParidade->addItem(tr("Nenhuma"), int(ParidadeSerial::Nenhuma));
    cmbParidade->addItem(tr("Par"), int(ParidadeSerial::Par));
    cmbParidade->addItem(tr("Ímpar"), int(ParidadeSerial::Impar));
    cmbParidade->addItem(tr("Marca"), int(ParidadeSerial::Marca));
    cmbParidade->addItem(tr("Espaço"), int(ParidadeSerial::Espaco));
    cmbControleFluxo = combo("cmbControleFluxo");
    cmbControleFluxo->addItem(tr("Nenhum"), int(FluxoSerial::Nenhum));
    cmbControleFluxo->addItem(tr("Hardware"), int(FluxoSerial::Hardware));
    cmbControleFluxo->addItem(tr("Software"), int(FluxoSerial::Software));
    formulario->addRow(tr("Porta"), edtPorta);
    formulario->addRow(tr("Velocidade"), cmbVelocidade);
    formulario->addRow(tr("Bits de dados"), cmbBitsDados);
    formulario->addRow(tr("Bits de parada"), cmbBitsParada);
    formulario->addRow(tr("Paridade"), cmbParidade);
    formulario->addRow(tr("Controle de fluxo"), cmbControleFluxo);
    mostraPorta();
}

void TF_ConfiguraLeitor::mostraPorta()
{
    edtPorta->setText(porta.Port);
    // findData gives -1 for a value the list lacks. The combo then keeps its current item instead
    // of going blank, so currentData still holds a usable value when the settings are read back.
    auto escolhe = [](QComboBox *c, int valor) {
        const int indice = c->findData(valor);
        if (indice >= 0)
            c->setCurrentIndex(indice);
    };
    escolhe(cmbVelocidade, porta.BaudRate);
    escolhe(cmbBitsDados, porta.DataBits);
    escolhe(cmbBitsParada, int(porta.StopBits));
    escolhe(cmbParidade, int(porta.Parity));
    escolhe(cmbControleFluxo, int(porta.FlowControl));
}

void TF_ConfiguraLeitor::SpeedButton2Click()
{
    // Trimmed because a stray blank typed around the name would become part of the port name.
    porta.Port = edtPorta->text().trimmed();
    porta.BaudRate = cmbVelocidade->currentData().toInt();
    porta.DataBits = cmbBitsDados->currentData().toInt();
    porta.StopBits = ParadaSerial(cmbBitsParada->currentData().toInt());
    porta.Parity = ParidadeSerial(cmbParidade->currentData().toInt());
    porta.FlowControl = FluxoSerial(cmbControleFluxo->currentData().toInt());
    terminaCom(mrOk);
}
