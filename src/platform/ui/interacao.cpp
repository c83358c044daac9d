/*
 * Routes operator dialogue to the implementation in force: the free functions pack or forward
 * their arguments, and Interacao::atual picks the installed object or the Qt one.
 */
#include "platform/ui/interacao.h"

#include "platform/ui/interacaoqt.h"

namespace {
// Not owned, so whoever installs an object must call instala(nullptr) before destroying it.
Interacao *instalada = nullptr;
}

Interacao &Interacao::atual()
{
    static InteracaoQt padrao;
    return instalada ? *instalada : padrao;
}

void Interacao::instala(Interacao *interacao)
{
    instalada = interacao;
}

// Leaves titulo empty, which InteracaoQt replaces with a title chosen by tipo.
int MessageDlg(const QString &texto, TipoMensagem tipo, BotoesMensagem botoes)
{
    Mensagem mensagem;
    mensagem.texto = texto;
    mensagem.tipo = tipo;
    mensagem.botoes = botoes;
    return Interacao::atual().mostraMensagem(mensagem);
}

int MessageBoxAtencao(const QString &texto, const QString &titulo, BotoesMensagem botoes)
{
    Mensagem mensagem;
    mensagem.texto = texto;
    mensagem.titulo = titulo;
    mensagem.tipo = TipoMensagem::mtWarning;
    mensagem.botoes = botoes;
    return Interacao::atual().mostraMensagem(mensagem);
}

int ExibeModal(QDialog &dialogo)
{
    return Interacao::atual().exibeModal(dialogo);
}

void TocaSom(const QString &arquivo)
{
    Interacao::atual().tocaSom(arquivo);
}

void Beep()
{
    Interacao::atual().beep();
}
