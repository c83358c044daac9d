#pragma once
// A grid of large touch tiles, one per row of a list (a stoppage category or reason): a page shows
// `linhas` × `colunas` tiles that share the area equally; more tiles scroll. A tile is pressed
// with a gloved finger, so the whole tile answers the click.
#include <QColor>
#include <QList>
#include <QScrollArea>
#include <QStringList>

class QGridLayout;
class QLabel;

class GradeBlocos : public QScrollArea {
    Q_OBJECT
public:
    // `nomeBloco`: the objectName every tile carries.
    GradeBlocos(int linhas, int colunas, const QString &nomeBloco, QWidget *parent = nullptr);

    // Replaces the tiles by one per text, in order, all in `corPadrao`.
    void preenche(const QStringList &textos);
    const QList<QLabel *> &blocos() const { return blocos_; }
    void pinta(QLabel &bloco, const QColor &cor);
    void pintaTodos(const QColor &cor);
    QColor corDe(const QLabel &bloco) const;

    QColor corPadrao;

signals:
    void blocoClicado(int indice);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ajustaAlturas();

    int linhas;
    int colunas;
    QString nomeBloco;
    QWidget *pagina;
    QGridLayout *grade;
    QList<QLabel *> blocos_;
};
