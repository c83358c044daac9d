/*
 * Sends the stored files of the chosen packages to a port, one after another. Envia first settles
 * which writer the port name calls for, then puts the package ids under key 1 and walks the query
 * that joins on them. For each row the writer runs first and registraEnvio second. An exception
 * from either leaves the loop, so the count is returned only when every row went through.
 */
#include "dialogs/enviopacotesgrf.h"

#include "host/u_norta.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>

namespace {

// Reads the row on which `arquivos` stands and does not move it, so it must run before the
// caller's Next().
void registraEnvio(Query &arquivos, const QString &porta)
{
    Query log;
    // The commit is part of the block, so the row is permanent before the next file is written.
    log.SQL << "begin "
            << "  insert into norta_pcp.arquivos_grf_impressao "
            << "    (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, "
            << "     data_impressao, usuario_impressao, estacao_trabalho, porta_impressao) "
            << "  values (norta_pcp.sq_arquivos_grf_impressao.nextval, :id_arquivos_grf, :descricao_pacote, "
            << "          :nome_arquivo, SYSDATE, trim(USER), :estacao_trabalho, :porta_impressao); "
            << "  commit; "
            << "end; ";
    log.ParamByName(QStringLiteral("id_arquivos_grf"))
        .setAsFloat(arquivos.FieldByName(QStringLiteral("id_arquivos_grf")).AsFloat());
    log.ParamByName(QStringLiteral("descricao_pacote"))
        .setAsString(arquivos.FieldByName(QStringLiteral("descricao_pacote")).AsString());
    log.ParamByName(QStringLiteral("nome_arquivo"))
        .setAsString(arquivos.FieldByName(QStringLiteral("nome_arquivo")).AsString().trimmed());
    log.ParamByName(QStringLiteral("estacao_trabalho")).setAsString(NomeEstacao());
    log.ParamByName(QStringLiteral("porta_impressao")).setAsString(porta);
    log.ExecSQL();
}

} // namespace

void EnvioPacotesGRF::EscreveNaPorta(const QByteArray &conteudo, const QString &porta)
{
    QFile saida(porta);
    // A short write counts as a failure too. The flush pushes buffered bytes out here, where an
    // error can still be raised; left to the destructor it would go unnoticed.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size() || !saida.flush())
        throw std::runtime_error((porta + QStringLiteral(": ") + saida.errorString()).toStdString());
}

int EnvioPacotesGRF::Envia(const QList<double> &pacotes, const QString &porta, const Escrita &escrevePorta,
                           const Escrita &impressoraDoSistema)
{
    // Trimmed and in upper case for the comparison only: " prn " is taken as PRN, while the writer
    // and the log receive `porta` as it was given.
    const QString nome = porta.trimmed().toUpper();
    const bool doSistema = nome == QLatin1String("PRN") || nome == QLatin1String("TSPRN");
    const Escrita &escreve = doSistema ? impressoraDoSistema : escrevePorta;
    // An empty function is refused here, before the list is touched; calling it inside the loop
    // would raise std::bad_function_call instead.
    if (!escreve)
        throw PortaRecusadaGRF(QCoreApplication::translate("EnvioPacotesGRF",
                                                           "A porta %1 não envia pacotes GRF à impressora. "
                                                           "Escolha a porta da impressora em \"Porta\".")
                                   .arg(porta)
                                   .toStdString());
    // The query filters by the rows under key 1, so the list has to be complete before Open().
    // Being an IN test, it returns a package's files once even if its id was listed twice.
    LimpaClausulaIn(1);
    for (double pacote : pacotes)
        InsereClausulaIn(1, pacote);
    Query arquivos;
    arquivos.SQL << "SELECT G.*, P.DESCRICAO DESCRICAO_PACOTE "
                 << "  FROM NORTA_PCP.ARQUIVOS_GRF G, NORTA_PCP.PACOTE_GRF P "
                 << " WHERE P.ID_PACOTE_GRF = G.ID_PACOTE_GRF "
                 << "   AND G.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM NORTA.CLAUSULA_IN C WHERE C.CHAVE = 1) "
                 << " ORDER BY G.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF ";
    QStringEncoder cp1252("windows-1252");
    int enviados = 0;
    for (arquivos.Open(); !arquivos.Eof(); arquivos.Next()) {
        escreve(cp1252.encode(arquivos.FieldByName(QStringLiteral("arquivo")).AsString() + QStringLiteral("\r\n")),
                porta);
        // Reached only when the writer returned without raising, so a failed file is neither
        // logged nor counted.
        registraEnvio(arquivos, porta);
        ++enviados;
    }
    return enviados;
}
