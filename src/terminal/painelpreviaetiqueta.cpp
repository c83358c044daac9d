#include "terminal/painelpreviaetiqueta.h"

#include "labels/previa/previazpl.h"
#include "labels/ultimaetiqueta.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

PainelPreviaEtiqueta::PainelPreviaEtiqueta(QWidget *parent)
    : QGroupBox(tr("Última etiqueta"), parent), figura(new QLabel(this))
{
    setObjectName(QStringLiteral("pnlPreviaEtiqueta"));
    figura->setObjectName(QStringLiteral("imgPreviaEtiqueta"));
    figura->setAlignment(Qt::AlignCenter);
    // Small when the column beside the weights is full; it grows with the room left.
    figura->setMinimumHeight(60);
    figura->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    (new QVBoxLayout(this))->addWidget(figura);
    // Sent by a run's worker thread: the label arrives here queued, on this window's thread.
    connect(&UltimaEtiqueta::instancia(), &UltimaEtiqueta::etiquetaEnviada, this,
            &PainelPreviaEtiqueta::mostraEtiqueta);
}

void PainelPreviaEtiqueta::mostraEtiqueta(const QString &texto, const QString &, int dpi)
{
    // The printer receives the text as UTF-8.
    const PreviaZPL previa = RenderizaZPL(texto.toUtf8(), dpi);
    etiqueta = previa.imagem;
    comandosNaoSuportados = previa.naoSuportados;
    QStringList avisos;
    if (!previa.naoSuportados.isEmpty())
        avisos << tr("Comandos que a prévia não desenha: %1").arg(previa.naoSuportados.join(QLatin1Char(' ')));
    avisos << previa.falhas;
    figura->setToolTip(avisos.join(QLatin1Char('\n')));
    ajustaFigura();
}

void PainelPreviaEtiqueta::resizeEvent(QResizeEvent *evento)
{
    QGroupBox::resizeEvent(evento);
    ajustaFigura();
}

void PainelPreviaEtiqueta::ajustaFigura()
{
    if (etiqueta.isNull() || figura->width() <= 0 || figura->height() <= 0)
        return;
    figura->setPixmap(
        QPixmap::fromImage(etiqueta.scaled(figura->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
