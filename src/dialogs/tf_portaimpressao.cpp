/*
 * Lets the operator pick or type a printer port and saves it in the port file. The constructor
 * loads the port saved there before, and OK closes the dialog after a successful save, so an
 * accepted result means the file holds the port.
 */
#include "dialogs/tf_portaimpressao.h"

#include "dialogs/portaimpressaogrf.h"
#include "platform/ui/interacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

// An empty `arquivo` selects the default file. In the body the plain name is the parameter, which
// may have been moved from, so the member is reached through this->arquivo.
TF_PortaImpressao::TF_PortaImpressao(QWidget *parent, QString arquivo)
    : QDialog(parent), arquivo(arquivo.isEmpty() ? ArquivoPortaImpressao() : std::move(arquivo))
{
    setObjectName(QStringLiteral("TF_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    ComboBox1 = new QComboBox(this);
    // Editable, so a port outside the list can be typed, and a saved one outside it can be shown.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    b_OK = new QPushButton(tr("&OK"), this);
    auto *linha = new QHBoxLayout(this);
    linha->addWidget(ComboBox1, 1);
    linha->addWidget(b_OK);
    connect(b_OK, &QPushButton::clicked, this, &TF_PortaImpressao::b_OKClick);
    // The port chosen before, when there is one.
    if (const std::optional<QString> porta = LePortaImpressao(this->arquivo))
        ComboBox1->setEditText(*porta);
}

void TF_PortaImpressao::b_OKClick()
{
    const QString porta = ComboBox1->currentText();
    if (porta.isEmpty()) {
        MessageDlg(tr("A porta de impressão não foi selecionada!"), TipoMensagem::mtError, mbOK);
        return;
    }
    // On failure the dialog stays open with the text kept, ready for another try.
    if (!GravaPortaImpressao(porta, arquivo)) {
        MessageDlg(tr("Não foi possível gravar a porta de impressão em %1!").arg(arquivo), TipoMensagem::mtError, mbOK);
        return;
    }
    accept();
}
