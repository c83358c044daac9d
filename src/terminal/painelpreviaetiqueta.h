#pragma once
// The panel that shows the operator the last label printed from this station as a picture, drawn
// from the very text the printer received. Commands the picture leaves out are named in its tip.
#include <QGroupBox>
#include <QImage>
#include <QStringList>

class QLabel;

class PainelPreviaEtiqueta : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelPreviaEtiqueta(QWidget *parent = nullptr);

    // The label at the printer's own size, one pixel per dot; null before the first label.
    QImage imagem() const { return etiqueta; }
    QStringList naoSuportados() const { return comandosNaoSuportados; }

public slots:
    void mostraEtiqueta(const QString &texto, const QString &porta, int dpi);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ajustaFigura();

    QLabel *figura = nullptr;
    QImage etiqueta;
    QStringList comandosNaoSuportados;
};
