#include "common/traducaotela.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <functional>

namespace {

// The contexts a text of the window may be filed under: its class and the form bases above it.
QList<QByteArray> contextosDa(const QWidget &janela)
{
    QList<QByteArray> contextos;
    for (const QMetaObject *meta = janela.metaObject(); meta; meta = meta->superClass())
        contextos.append(meta->className());
    return contextos;
}

QString traducaoDe(const QList<QByteArray> &contextos, const QString &fonte)
{
    const QByteArray utf8 = fonte.toUtf8();
    for (const QByteArray &contexto : contextos) {
        QString traduzido = QCoreApplication::translate(contexto.constData(), utf8.constData());
        if (traduzido != fonte)
            return traduzido;
    }
    return fonte;
}

// One text of an object (its caption, hint, title...): the source is kept as a property beside the
// translation last written, so that a text written since by the program is recognised as new.
void traduzPapel(QObject &objeto, const char *papel, const QList<QByteArray> &contextos,
                 const std::function<QString()> &le, const std::function<void(const QString &)> &escreve)
{
    const QString atual = le();
    const QByteArray chaveFonte = QByteArray("saidaFonte_") + papel;
    const QByteArray chaveEscrito = QByteArray("saidaEscrito_") + papel;
    const QVariant escrito = objeto.property(chaveEscrito.constData());
    QString fonte = objeto.property(chaveFonte.constData()).toString();
    if (!escrito.isValid() || escrito.toString() != atual) {
        fonte = atual;
        objeto.setProperty(chaveFonte.constData(), fonte);
    }
    const QString traduzido = fonte.isEmpty() ? fonte : traducaoDe(contextos, fonte);
    objeto.setProperty(chaveEscrito.constData(), traduzido);
    if (traduzido != atual)
        escreve(traduzido);
}

void traduzItens(QComboBox &caixa, const QList<QByteArray> &contextos)
{
    for (int i = 0; i < caixa.count(); ++i) {
        const QByteArray papel = "item" + QByteArray::number(i);
        traduzPapel(
            caixa, papel.constData(), contextos, [&] { return caixa.itemText(i); },
            [&](const QString &texto) { caixa.setItemText(i, texto); });
    }
}

void traduzWidget(QWidget &w, const QList<QByteArray> &contextos)
{
    traduzPapel(
        w, "dica", contextos, [&] { return w.toolTip(); }, [&](const QString &t) { w.setToolTip(t); });
    if (w.isWindow())
        traduzPapel(
            w, "titulo", contextos, [&] { return w.windowTitle(); }, [&](const QString &t) { w.setWindowTitle(t); });
    if (auto *rotulo = qobject_cast<QLabel *>(&w))
        traduzPapel(
            w, "texto", contextos, [&] { return rotulo->text(); }, [&](const QString &t) { rotulo->setText(t); });
    else if (auto *botao = qobject_cast<QAbstractButton *>(&w))
        traduzPapel(
            w, "texto", contextos, [&] { return botao->text(); }, [&](const QString &t) { botao->setText(t); });
    else if (auto *grupo = qobject_cast<QGroupBox *>(&w))
        traduzPapel(
            w, "texto", contextos, [&] { return grupo->title(); }, [&](const QString &t) { grupo->setTitle(t); });
    else if (auto *edicao = qobject_cast<QLineEdit *>(&w))
        traduzPapel(
            w, "espera", contextos, [&] { return edicao->placeholderText(); },
            [&](const QString &t) { edicao->setPlaceholderText(t); });
    else if (auto *caixa = qobject_cast<QComboBox *>(&w); caixa && !caixa->isEditable())
        traduzItens(*caixa, contextos);
}

// A window's children include the dialogs it owns, which keep their own texts under their own class:
// only what the window itself shows is its to translate (its menus pop up as windows of their own).
bool pertence(const QObject &objeto, const QWidget &janela)
{
    for (const QObject *o = &objeto; o; o = o->parent()) {
        if (o == &janela)
            return true;
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w && w->isWindow() && !qobject_cast<const QMenu *>(w))
            return false;
    }
    return false;
}

} // namespace

void TraducaoTela::escreveTexto(QWidget &componente, const char *contexto, const char *fonte)
{
    const QString traduzido = QCoreApplication::translate(contexto, fonte);
    // The source and what was written, as the switch keeps them (see traduzPapel).
    componente.setProperty("saidaFonte_texto", QString::fromUtf8(fonte));
    componente.setProperty("saidaEscrito_texto", traduzido);
    if (auto *rotulo = qobject_cast<QLabel *>(&componente))
        rotulo->setText(traduzido);
    else if (auto *botao = qobject_cast<QAbstractButton *>(&componente))
        botao->setText(traduzido);
}

TraducaoTela::TraducaoTela(QWidget *janela) : QObject(janela)
{
    janela->installEventFilter(this);
}

void TraducaoTela::traduz(QWidget &janela)
{
    const QList<QByteArray> contextos = contextosDa(janela);
    traduzWidget(janela, contextos);
    for (QWidget *filho : janela.findChildren<QWidget *>())
        if (pertence(*filho, janela))
            traduzWidget(*filho, contextos);
    for (QAction *acao : janela.findChildren<QAction *>())
        if (pertence(*acao, janela))
            traduzPapel(
                *acao, "texto", contextos, [&] { return acao->text(); }, [&](const QString &t) { acao->setText(t); });
}

bool TraducaoTela::eventFilter(QObject *alvo, QEvent *evento)
{
    // LanguageChange reaches the window and then each child: the window's pass covers them all.
    if (alvo == parent() && (evento->type() == QEvent::Show || evento->type() == QEvent::LanguageChange))
        traduz(*static_cast<QWidget *>(alvo));
    return QObject::eventFilter(alvo, evento);
}
