#pragma once
// What the engine's tests share: a company, line, station and layouts of their own in the test
// database, the label texts sent to the printer port (recorded in place of the port), the
// operator's messages as the standard message dialog showed them, and waiting for a run's end.
#include "dialogs/tf_mensagempadrao.h"
#include "labels/execucaoetiqueta.h"
#include "labels/parametrosetiqueta.h"
#include "labels/tgeraetiquetatesteira.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace motor {

constexpr int kEmpresa = 801;
constexpr double kLinha = 810;
constexpr const char *kEstacao = "MOTOR-TESTE";
// Layouts: 8001 box (203 and 300 dpi), 8002 secondary, 8003 record layout, 8004 asks for a fact
// the engine does not offer, 8005 tells the server session and the session's company, 8006 one
// row per piece up to three, 8007 the label's language.
constexpr double kLayoutCaixa = 8001, kLayoutSecundario = 8002, kLayoutRegistro = 8003, kLayoutBindDesconhecido = 8004,
                 kLayoutSessao = 8005, kLayoutLinhas = 8006, kLayoutIdioma = 8007;

inline void semeiaBanco()
{
    static bool semeado = false;
    if (std::exchange(semeado, true))
        return;
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_fis.empresa (codigo_empresa, razao_social, sif) VALUES (801, 'Frigorífico do Motor', '8010');
INSERT INTO norta_fis.empresa (codigo_empresa, razao_social, sif) VALUES (802, 'Frigorífico sem parâmetros', '8020');
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, codigo_fabrica)
  VALUES (810, 801, 'Desossa do motor', 'D', '07'), (811, 801, 'Código de fábrica em letras', 'D', 'AB'),
         (812, 802, 'Empresa sem parâmetros de etiqueta', 'D', '07');
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
  VALUES (801, NULL, 1);
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, resolucao_impressora_zebra)
  VALUES (8101, 801, 'MOTOR-TESTE', '1');
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta,
                                  layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES
  (8001, 'CAIXA', 1, 1, 'select :NUMERO_CAIXA CAIXA from dual', '^XA^FDCX <<CAIXA>>^FS^XZ', '^XA^FD300 <<CAIXA>>^FS^XZ', NULL),
  (8002, 'SECUNDARIA', 1, 1, 'select :NUMERO_CAIXA CAIXA from dual', '^XA^FDSEC <<CAIXA>>^FS^XZ', NULL, NULL),
  (8003, 'REGISTROS', 1, 0, 'select 1 from dual', NULL, NULL, NULL),
  (8004, 'LOTE', 1, 1, 'select :LOTE L from dual', '^XA^FD<<L>>^FS^XZ', NULL, NULL),
  (8005, 'SESSAO', 1, 1, 'select pg_backend_pid() PID, :EMPRESA_CONECTADA EMPRESA, :NUMERO_CAIXA CAIXA from dual',
   '^XA^FD<<PID>>|<<EMPRESA>>^FS^XZ', NULL, NULL),
  (8006, 'LINHAS', 1, 1,
   'select n N from (select 1 n from dual union all select 2 from dual union all select 3 from dual) x where n <= :QUANTIDADE order by n',
   '^XA^FD<<N>> de <<n>>^FS^XZ', NULL, NULL),
  (8007, 'IDIOMA', 1, 1, 'select :ID_IDIOMA I from dual', '^XA^FD<<I>>^FS^XZ', NULL, NULL);
)SQL"));
}

// The terminal's session: its company and its station name.
inline void preparaSessao()
{
    qputenv("ClientName", kEstacao);
    BancoTeste::executa(QStringLiteral("select set_config('norta.pkg_norta.empresa', '801', false)"));
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' "
                                       "WHERE id_parametro_balanca = 8101"));
}

// Stands in for the port: records each label text sent and appends it to the port's file, so
// every label of a run stays there in order (a printer port would receive them one by one).
class PortaGravada {
public:
    struct Envio {
        QString porta;
        QString texto;
    };

    PortaGravada()
    {
        {
            QMutexLocker trancado(&trava());
            envios().clear();
        }
        TParametrosEtiquetaList::defineEnvioTexto(&envia);
    }
    ~PortaGravada() { TParametrosEtiquetaList::defineEnvioTexto(nullptr); }

    QString arquivo(const QString &nome = QStringLiteral("etiquetas.prn")) const { return pasta.filePath(nome); }

    static QList<Envio> enviados()
    {
        QMutexLocker trancado(&trava());
        return envios();
    }
    static QStringList textos()
    {
        QStringList lista;
        for (const Envio &envio : enviados())
            lista << envio.texto;
        return lista;
    }

private:
    static QMutex &trava()
    {
        static QMutex mutex;
        return mutex;
    }
    static QList<Envio> &envios()
    {
        static QList<Envio> lista;
        return lista;
    }
    // As the port routine does: a blank text sends nothing.
    static void envia(const QString &texto, const QString &porta)
    {
        if (texto.trimmed().isEmpty())
            return;
        QMutexLocker trancado(&trava());
        envios().append({porta, texto});
        QFile saida(porta);
        if (saida.open(QIODevice::Append))
            saida.write((texto + QLatin1Char('\n')).toUtf8());
    }

    QTemporaryDir pasta;
};

struct MensagemVista {
    QString texto; // as the dialog shows it: line breaks for carriage returns
    int fonte = 0;
};

// The operator closes every standard message with OK; what each one said is kept.
class OperadorGravado : public InteracaoRoteirizada {
public:
    OperadorGravado()
    {
        for (int i = 0; i < 64; ++i)
            passosModais << [this](QDialog &dialogo) {
                const auto *rotulo = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg"));
                vistas.append({rotulo ? rotulo->text() : QString(), rotulo ? rotulo->font().pointSize() : 0});
                return int(mrOk);
            };
    }
    QList<MensagemVista> vistas;
};

// Readable lists in a failure's message.
inline std::string mostra(const QStringList &textos)
{
    return ("[" + textos.join(QStringLiteral("] [")) + "]").toStdString();
}

// Runs the events of the user-interface thread (the run's synchronised steps among them) until
// the run has freed itself; false when it has not within the bound.
inline bool esperaFim(const QPointer<TGeraEtiquetaTesteira> &geracao, int limiteMs = 60000)
{
    if (geracao.isNull())
        return true;
    QEventLoop laco;
    QObject::connect(geracao.data(), &QObject::destroyed, &laco, &QEventLoop::quit);
    QTimer::singleShot(limiteMs, &laco, &QEventLoop::quit);
    laco.exec();
    return geracao.isNull();
}

// A request that prints one box label of the test line to the port, touching nothing else.
inline TEtiqueta pedidoImpressao(const QString &porta)
{
    TEtiqueta e;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.idLayoutImpressao = kLayoutCaixa;
    e.idLinhaProducao = kLinha;
    e.portaImpressora = porta;
    return e;
}

// Runs the synchronised steps in place, as a run seen from the user-interface thread.
class ExecucaoDireta : public ExecucaoEtiqueta {
public:
    void MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro) override
    {
        ExibeMensagemPadrao(texto, tamanhoFonte, somErro);
    }
    void sincronizado(const std::function<void()> &passo) override { passo(); }
};

} // namespace motor
