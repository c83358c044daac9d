#pragma once
// The application-wide hooks of idle detection: every event of the application passes by
// `aoEvento` (before its receiver sees it), and `aoOcioso` runs each time the event loop has
// nothing left to do and is about to wait. Only one watcher holds the hooks at a time: installing
// one takes them from the previous.
#include <QObject>

#include <functional>

class QEvent;

class VigiaAtividade : public QObject {
    Q_OBJECT
public:
    explicit VigiaAtividade(QObject *parent = nullptr);
    ~VigiaAtividade() override;

    std::function<void(const QEvent &)> aoEvento;
    std::function<void()> aoOcioso;

    void instala();
    void remove();
    bool instalado() const { return ativo == this; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    static VigiaAtividade *ativo;
    QMetaObject::Connection ocioso;
};
