/*
 * Takes one number with three decimals in NumEdit2 and ends through the two SpeedButton handlers
 * it inherits. The OK slot and Enter lead to SpeedButton2Click, the Cancel slot and Esc to
 * SpeedButton1Click, so whatever those handlers do applies to mouse and keyboard alike.
 */
#include "dialogs/tf_impressaoetiquetastara.h"

#include "common/tnumedit.h"

#include <QHBoxLayout>
#include <QLabel>

TF_ImpressaoEtiquetasTara::TF_ImpressaoEtiquetasTara(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasTara"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Informe a Tara...")));

    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Tara")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    NumEdit2 = new TNumEdit(areaCliente);
    NumEdit2->setObjectName(QStringLiteral("NumEdit2"));
    NumEdit2->setDecimals(3);
    NumEdit2->setShowSeparator(true);
    QFont fonte = NumEdit2->font();
    fonte.setPointSize(16);
    NumEdit2->setFont(fonte);
    Label1->setFont(fonte);

    auto *layout = new QHBoxLayout(areaCliente);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Label1);
    layout->addWidget(NumEdit2, 1);
    // Focus given to the dialog goes on to the number field, so typing can start without a click.
    setFocusProxy(NumEdit2);
}

void TF_ImpressaoEtiquetasTara::Ok1Click()
{
    SpeedButton2Click();
}

void TF_ImpressaoEtiquetasTara::Cancel1Click()
{
    SpeedButton1Click();
}

// Enter confirms the tare and Esc gives it up: there is no other field to move to.
void TF_ImpressaoEtiquetasTara::FormKeyPress(QChar &Key)
{
    if (Key == QChar(13)) {
        // Key is a reference: the caller gets a null character back instead of 13, and it is
        // cleared before the handler has a chance to close the dialog.
        Key = QChar();
        Ok1Click();
    } else if (Key == QChar(27)) {
        Key = QChar();
        Cancel1Click();
    }
}
