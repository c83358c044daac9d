/*
 * Sends labels to a printer port or to the print spooler and turns failures into operator text.
 * The two file routines report through ExecucaoEtiqueta, with messages and an error sound flag,
 * and return a code. The text routine has no such object and throws instead. On the way to a port,
 * a file's lines are joined into one, closed with a single line end and sent in one write.
 */
#include "labels/saidaimpressora.h"

#include "labels/destinoimpressora.h"
#include "labels/execucaoetiqueta.h"
#include "labels/impressoracups.h"
#include "labels/paginacodigo.h"
#include "labels/portaimpressora.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

constexpr int fontePorta = 20;
constexpr int fonteSpool = 9;
// The line end of the station's files and printers.
constexpr char fimDeLinha[] = "\r\n";

// Also raises the flag that EnviaArquivoPorta turns into its result, so showing a message there is
// enough to make it return 1.
void mostra(ExecucaoEtiqueta &execucao, const QString &texto, int fonte)
{
    execucao.disparaSomErro = true;
    execucao.MostraMensagemSincronizada(texto, fonte, true);
}

QString textoAlcance(const QString &porta)
{
    return QCoreApplication::translate("SaidaImpressora", "Problemas ao abrir conexão com a porta ") + porta
        + QCoreApplication::translate("SaidaImpressora", " da impressora !");
}

// Shared by both paths: a spool that cannot be opened is reported like a missing default printer.
QString textoSemImpressoraPadrao()
{
    return QCoreApplication::translate(
        "SaidaImpressora",
        "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
        "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!");
}

// `estado` is used only for FalhaPorta::Estado, where the printer's own text is shown unchanged.
QString textoFalhaPorta(FalhaPorta falha, const QString &porta, const QString &estado)
{
    switch (falha) {
    case FalhaPorta::Alcance: return textoAlcance(porta);
    case FalhaPorta::Abertura:
        return QCoreApplication::translate("SaidaImpressora", "Problemas ao abrir a porta ") + porta
            + QCoreApplication::translate("SaidaImpressora", " da impressora !");
    case FalhaPorta::Escrita:
        return QCoreApplication::translate("SaidaImpressora", "Problemas ao enviar dados para a impressora !");
    case FalhaPorta::Fechamento:
        return QCoreApplication::translate("SaidaImpressora", "Problemas ao fechar a conexão com a impressora !");
    case FalhaPorta::SemImpressoraPadrao: return textoSemImpressoraPadrao();
    case FalhaPorta::Estado: return estado;
    }
    // Reached only by a value outside the enumerators, as the switch returns for each of them.
    return textoAlcance(porta);
}

// The lines of a label file joined without their line ends, as the file's bytes (the station's
// code page); whatever could be read when reading fails. Reading failures are shown.
QByteArray linhasJuntas(const QString &arquivo, ExecucaoEtiqueta &execucao)
{
    const QString nome = QStringLiteral("\"") + arquivo + QStringLiteral("\"!");
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        mostra(execucao,
               QCoreApplication::translate("SaidaImpressora", "Problemas ao acessar o arquivo de impressão ") + nome,
               fontePorta);
        return {};
    }
    QByteArray juntas;
    for (;;) {
        const QByteArray bloco = entrada.read(65536);
        // An empty read means the end of the file or an error, and only error() tells them apart.
        // The bytes read before an error are still returned, so the caller sends them.
        if (bloco.isEmpty()) {
            if (entrada.error() != QFileDevice::NoError)
                mostra(execucao,
                       QCoreApplication::translate("SaidaImpressora", "Problemas ao ler o arquivo de impressão ")
                           + nome,
                       fontePorta);
            break;
        }
        // Filtering byte by byte means a line end split between two blocks needs no special care:
        // "^XA\r\n^FO10,10" becomes "^XA^FO10,10".
        for (const char c : bloco)
            if (c != '\r' && c != '\n')
                juntas.append(c);
    }
    return juntas;
}

} // namespace

int EnviaArquivoPorta(const QString &arquivo, const QString &porta, ExecucaoEtiqueta &execucao)
{
    // Cleared first because the return value is read from this flag; one left over from an earlier
    // label would report a failure.
    execucao.disparaSomErro = false;
    // A missing file gives the sound flag and code 1 but no message, unlike one that exists and
    // cannot be opened.
    if (!QFileInfo::exists(arquivo)) {
        execucao.disparaSomErro = true;
        return 1;
    }
    const QByteArray linhas = linhasJuntas(arquivo, execucao);
    // A file with nothing but line ends sends nothing and returns 0; one that could not be read
    // has already raised the flag.
    if (!linhas.isEmpty()) {
        const QByteArray etiqueta = linhas + fimDeLinha;
        // The label is passed twice, as the file's raw bytes and as text decoded from the code
        // page.
        const ResultadoPorta resultado = PortaImpressora::escreve(destinoDaPorta(porta, UsoPrn::ImpressoraPadrao),
                                                                  etiqueta, textoDaPaginaCodigo(etiqueta));
        // One message for each failure, in the order they happened.
        for (const FalhaPorta falha : resultado.falhas)
            mostra(execucao, textoFalhaPorta(falha, porta, resultado.estado), fontePorta);
    }
    return execucao.disparaSomErro ? 1 : 0;
}

int EnviaArquivoSpool(const QString &arquivo, const QString &impressora, ExecucaoEtiqueta &execucao)
{
    // The file is handed over by name; its lines are not joined here as they are for a port.
    const ResultadoSpool resultado = ImpressoraCups::envia(arquivo, impressora);
    const QString codigo = QString::number(resultado.codigo);
    switch (resultado.etapa) {
    // The only outcome without a message; the other stages show theirs and then return the
    // spooler's code.
    case EtapaSpool::Agendado: return 0;
    case EtapaSpool::Abertura: mostra(execucao, textoSemImpressoraPadrao(), fonteSpool); break;
    case EtapaSpool::Adicao:
        mostra(execucao,
               QCoreApplication::translate(
                   "SaidaImpressora",
                   "Problemas ao adicionar a impressão na fila de Impressão!\r\rCódigo Técnico do Erro => ")
                   + codigo,
               fonteSpool);
        break;
    case EtapaSpool::Transferencia:
        mostra(execucao,
               QCoreApplication::translate(
                   "SaidaImpressora",
                   "Problemas ao transferir dados da impressão para fila de Impressão!\r\rCódigo Técnico do Erro => ")
                   + codigo,
               fonteSpool);
        break;
    case EtapaSpool::Escalonamento:
        mostra(execucao,
               QCoreApplication::translate(
                   "SaidaImpressora",
                   "Problemas ao escalonar impressão na fila de Impressão!\r\rCódigo Técnico do Erro => ")
                   + codigo,
               fonteSpool);
        break;
    }
    return resultado.codigo;
}

void EnviaTextoPorta(const QString &texto, const QString &porta)
{
    // Blank text is not an error: nothing is sent or thrown.
    if (texto.trimmed().isEmpty())
        return;
    // Line ends inside the text are kept, unlike in EnviaArquivoPorta, and the bytes go out as
    // UTF-8.
    const QString etiqueta = texto + QLatin1String(fimDeLinha);
    const ResultadoPorta resultado
        = PortaImpressora::escreve(destinoDaPorta(porta, UsoPrn::PortaParalela), etiqueta.toUtf8(), etiqueta);
    if (resultado.ok())
        return;
    // A printer that cannot print now says why; every other failure is the port's.
    const QString mensagem = resultado.falhas.contains(FalhaPorta::Estado) ? resultado.estado : textoAlcance(porta);
    // Several failures still give one exception. Its text is UTF-8, so whoever shows it must
    // decode it as such.
    throw std::runtime_error(mensagem.toStdString());
}
