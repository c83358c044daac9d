/*
 * Builds a scrolling grid of labels that act as buttons. preenche() gives each label its position
 * in the list as a property and installs the grid as its event filter; eventFilter() reads that
 * property back to emit blocoClicado. A tile's colour is kept only in its palette, where pinta()
 * writes it and corDe() reads it. Heights are worked out again after each fill and each resize.
 */
#include "dialogs/gradeblocos.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Read from across the cutting table.
constexpr int kFonteBloco = 16;
constexpr int kEspaco = 6;

} // namespace

// `linhas` and `colunas` must be above zero, since both are used as divisors.
GradeBlocos::GradeBlocos(int linhas, int colunas, const QString &nomeBloco, QWidget *parent)
    : QScrollArea(parent), linhas(linhas), colunas(colunas), nomeBloco(nomeBloco)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pagina = new QWidget(this);
    grade = new QGridLayout(pagina);
    grade->setSpacing(kEspaco);
    grade->setContentsMargins(kEspaco, kEspaco, kEspaco, kEspaco);
    // Rows stay together at the top when there are too few to fill the page, instead of spreading
    // over it.
    grade->setAlignment(Qt::AlignTop);
    // Every column as wide as the others, whatever the length of the texts.
    for (int coluna = 0; coluna < colunas; ++coluna)
        grade->setColumnStretch(coluna, 1);
    setWidget(pagina);
}

void GradeBlocos::preenche(const QStringList &textos)
{
    // A deleted label leaves the page and its layout by itself. Pointers taken earlier from
    // blocos() are invalid from here on.
    qDeleteAll(blocos_);
    blocos_.clear();
    for (qsizetype i = 0; i < textos.size(); ++i) {
        auto *bloco = new QLabel(textos[i], pagina);
        bloco->setObjectName(nomeBloco);
        bloco->setProperty("indice", static_cast<int>(i));
        bloco->setAlignment(Qt::AlignCenter);
        bloco->setWordWrap(true);
        bloco->setFrameShape(QFrame::Box);
        // Without this the label would not paint the Window colour that pinta() sets.
        bloco->setAutoFillBackground(true);
        // Ignored keeps a long text from widening its column; the height comes from
        // ajustaAlturas().
        bloco->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QFont fonte = bloco->font();
        fonte.setPointSize(kFonteBloco);
        fonte.setBold(true);
        bloco->setFont(fonte);
        bloco->installEventFilter(this);
        pinta(*bloco, corPadrao);
        // Filled row by row: with 3 columns, tile 7 goes to row 2, column 1, both counted from 0.
        grade->addWidget(bloco, static_cast<int>(i / colunas), static_cast<int>(i % colunas));
        blocos_.append(bloco);
    }
    ajustaAlturas();
}

void GradeBlocos::pinta(QLabel &bloco, const QColor &cor)
{
    QPalette paleta = bloco.palette();
    paleta.setColor(QPalette::Window, cor);
    bloco.setPalette(paleta);
}

void GradeBlocos::pintaTodos(const QColor &cor)
{
    for (QLabel *bloco : std::as_const(blocos_))
        pinta(*bloco, cor);
}

QColor GradeBlocos::corDe(const QLabel &bloco) const
{
    return bloco.palette().color(QPalette::Window);
}

bool GradeBlocos::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto *bloco = qobject_cast<QLabel *>(alvo);
        const auto *mouse = static_cast<QMouseEvent *>(evento);
        // Qt sends the release to the widget that was pressed, so a finger that slides off the
        // tile before lifting falls outside rect() and gives no click.
        if (bloco && mouse->button() == Qt::LeftButton && bloco->rect().contains(mouse->position().toPoint())) {
            emit blocoClicado(bloco->property("indice").toInt());
            return true;
        }
    }
    return QScrollArea::eventFilter(alvo, evento);
}

void GradeBlocos::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    ajustaAlturas();
}

// A page holds `linhas` rows of tiles, whatever the screen's height.
void GradeBlocos::ajustaAlturas()
{
    // Takes off the top margin, shares the rest among the rows and takes one gap from each. With a
    // height of 600 and 4 rows: 594 / 4 = 148, less 6 gives 142. Below 48 the tiles stop shrinking
    // and the page scrolls.
    const int altura = (viewport()->height() - kEspaco) / linhas - kEspaco;
    for (QLabel *bloco : std::as_const(blocos_))
        bloco->setFixedHeight(qMax(48, altura));
    verticalScrollBar()->setSingleStep(qMax(1, altura + kEspaco));
}
