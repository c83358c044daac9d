#include "labels/tgeraetiquetatesteira.h"

#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "labels/gravacaoetiqueta.h"
#include "labels/impressaolayoutetiqueta.h"
#include "labels/log.h"
#include "labels/numerocaixa.h"
#include "labels/unidadearmazenada.h"
#include "labels/validacaoetiqueta.h"
#include "platform/db/database.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/abort.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

// The confirmation panel stays up this long after a good label; it also paces the run.
constexpr unsigned long kPausaConfirmacaoMs = 800;

// A refresh whose failure the operator needs not hear about: the grid is only out of date.
template <typename Passo>
void ignorandoErros(const char *passo, Passo &&executa)
{
    try {
        executa();
    } catch (...) {
        qCDebug(lcEtiquetas) << passo << "falhou:" << textoDaExcecao();
    }
}

QString nomeDoBanco(const QString &dataBaseName)
{
    const QString nome = dataBaseName.trimmed();
    return nome.isEmpty() ? QStringLiteral("data_base") : nome;
}

void reabre(Query &consulta)
{
    consulta.Close();
    consulta.Open();
}

} // namespace

std::mutex &TGeraEtiquetaTesteira::travaImpressao()
{
    static std::mutex trava;
    return trava;
}

QPointer<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta &etq)
{
    auto *geracao = new TGeraEtiquetaTesteira(etq);
    // The object lives on the thread that created it, which deletes it once the run is over.
    connect(geracao, &QThread::finished, geracao, &QObject::deleteLater);
    const QCoreApplication *aplicacao = QCoreApplication::instance();
    if (aplicacao && QThread::currentThread() == aplicacao->thread()) {
        geracao->emprestaConexao();
        geracao->etiquetasInternasDaRequisicao = GravacaoEtiqueta::idsEtiquetasInternas(etq.Q_EtiquetaInterna);
    }
    QPointer<TGeraEtiquetaTesteira> guardada(geracao);
    geracao->start();
    return guardada;
}

void TGeraEtiquetaTesteira::AntecipaConexao(const QString &dataBaseName)
{
    try {
        Database::porNome(nomeDoBanco(dataBaseName)).acordaProximoEmprestimo();
    } catch (const ErroBanco &erro) {
        qCDebug(lcEtiquetas) << "conexão da geração não antecipada:" << erro.what();
    }
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq)
    : barraProgressao(etq.BarraProgressao),
      barraStatus(etq.BarraStatus),
      qRastreabilidade(etq.Q_Rastreabilidade),
      qResumo(etq.Q_Resumo),
      qBuscaPallet(etq.Q_BuscaPallet),
      qSaldoProducao(etq.Q_SaldoProducao),
      pnlConfirmaPesagem(etq.pnlConfirmaPesagem)
{
    etiqueta = etq;
    etiqueta.Q_ParametrosAdicionais = nullptr;
    etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
    etiqueta.etiquetaInterna = false;
    dataBaseNameThread = nomeDoBanco(etiqueta.dataBaseName);
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        passos.moveToThread(aplicacao->thread());
    comBarras = etq.BarraProgressao || etq.BarraStatus;
    comAtualizacoes = comBarras || etq.Q_Rastreabilidade || etq.Q_Resumo || etq.Q_BuscaPallet || etq.Q_SaldoProducao;
}

// The terminal's connection belongs to the user-interface thread: the worker borrows a clone of
// its own there.
void TGeraEtiquetaTesteira::emprestaConexao()
{
    try {
        Database &principal = Database::porNome(dataBaseNameThread);
        empresaSessao = EmpresaSessao();
        conexao.emplace(principal.paraThread(this));
    } catch (...) {
        erroConexao = std::current_exception();
    }
}

void TGeraEtiquetaTesteira::sincronizado(const std::function<void()> &passo)
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao || QThread::currentThread() == aplicacao->thread()) {
        passo();
        return;
    }
    passos.executa(passo);
}

void TGeraEtiquetaTesteira::MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro)
{
    sincronizado([&] { ExibeMensagemPadrao(texto, tamanhoFonte, somErro); });
}

void TGeraEtiquetaTesteira::run()
{
    std::unique_lock<std::mutex> trava(travaImpressao(), std::defer_lock);
    if (!etiqueta.usaSpoolImpressora)
        trava.lock();
    try {
        if (!conexao && !erroConexao) // a request made on another thread
            sincronizado([this] { emprestaConexao(); });
        if (erroConexao)
            std::rethrow_exception(std::exchange(erroConexao, nullptr));
        EscopoDatabase escopo(conexao->database());
        assumeEmpresaDaSessao(empresaSessao);
        Execute();
    } catch (const EAbort &) {
        qCDebug(lcEtiquetas) << "geração abandonada na etiqueta" << etiqueta.iteracaoEtiquetas;
    } catch (...) {
        const QString erro = textoDaExcecao();
        qCWarning(lcEtiquetas) << "geração encerrada na etiqueta" << etiqueta.iteracaoEtiquetas << ":" << erro;
        avisaGeracaoInterrompida(erro);
    }
    conexao.reset(); // given back from the thread that holds it
    FprocessoTerminado = true;
}

// A run that breaks off (the server gone, a statement failing outside the steps that tell the
// operator themselves) says so, and names the box it left recorded without a label.
void TGeraEtiquetaTesteira::avisaGeracaoInterrompida(const QString &erro)
{
    QString texto = QCoreApplication::translate("GravacaoEtiqueta", "Problemas ao gerar Etiqueta Testeira! \r") + erro;
    if (!caixaSemEtiqueta.isEmpty())
        texto += ImpressaoLayoutEtiqueta::avisoCaixaSemEtiqueta(caixaSemEtiqueta);
    try {
        MostraMensagemSincronizada(texto, 12, true);
    } catch (...) {
        qCWarning(lcEtiquetas) << "aviso ao operador não exibido:" << textoDaExcecao();
    }
}

// The clone starts without the company the terminal's session works for; the statements of the
// run (layouts, station parameters) read it.
void TGeraEtiquetaTesteira::assumeEmpresaDaSessao(int empresa)
{
    if (empresa <= 0)
        return;
    Query q;
    q.DatabaseName = dataBaseNameThread;
    q.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.ExecSQL();
}

void TGeraEtiquetaTesteira::Execute()
{
    IniciaProcessamento();
    const int total = etiqueta.qtdEtiquetas;
    for (int i = 0; i < total; ++i) {
        if (isInterruptionRequested()) {
            FprocessoTerminado = true;
            break;
        }
        geraEtiqueta();
    }
}

void TGeraEtiquetaTesteira::IniciaProcessamento()
{
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    if (comBarras)
        sincronizado([this] {
            IniciaBarraStatus();
            IniciaBarraProgressao();
        });
}

void TGeraEtiquetaTesteira::geraEtiqueta()
{
    ++etiqueta.iteracaoEtiquetas;
    // The first label keeps the caller's box number, every further one gets its own; "ISENTO"
    // (any case) marks boxes that carry no number, and stays on every label.
    const bool isento = etiqueta.numeroCaixa.toUpper() == QLatin1StringView("ISENTO");
    if (!isento && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1)) {
        etiqueta.numeroCaixa = GeraNumeroCaixa();
        if (etiqueta.numeroCaixa.isEmpty())
            recusaCaixaSemNumero();
    }
    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;
    if (etiqueta.validaTesteira)
        ValidacaoEtiqueta(*this).ValidaEtiqueta();
    GravacaoEtiqueta gravacao(*this);
    const bool gravaLoteEntrada = validouEtq && etiqueta.geraLoteEntrada;
    if (gravaLoteEntrada)
        etiqueta.producao = 1;
    // The unit and its slaughter-lot links are committed together before the shelf step.
    gravacao.GravaUnidade(gravaLoteEntrada, etiqueta.atualizaLoteAbate == 1);
    if (validouEtq && etiqueta.atualizaPrateleira && !gravacao.GravaPrateleira())
        validouEtq = false; // the unit was taken back: no label for it
    caixaSemEtiqueta = gravaLoteEntrada && validouEtq ? etiqueta.numeroCaixa : QString();
    if (validouEtq && etiqueta.imprimeTesteira)
        imprimeLayouts();
    etiqueta.retornoValidacaoTesteira = validouEtq;
    caixaSemEtiqueta.clear(); // printed, or its failure already told
    atualizaTerminal();
    if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira))
        confirmaPesagem();
    else
        etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
}

void TGeraEtiquetaTesteira::imprimeLayouts()
{
    GravacaoEtiqueta gravacao(*this);
    if (etiqueta.seta2ViaImpressa)
        gravacao.MarcaSegundaVia();
    // A copy records nothing: its label shows the unit as recorded. It is read after the mark,
    // which logs the request's own identifiers.
    if (etiqueta.seta2ViaImpressa && !etiqueta.geraLoteEntrada && !UnidadeArmazenada::preenche(etiqueta))
        qCWarning(lcEtiquetas) << "cópia sem unidade gravada:" << etiqueta.numeroCaixa;
    const bool impressa = ImprimeLayoutEtiqueta(false) && ImprimeLayoutEtiqueta(true);
    if (!impressa && etiqueta.seta2ViaImpressa)
        gravacao.DesmarcaSegundaVia();
}

// One trip to the user-interface thread for the whole refresh, its steps in their order.
void TGeraEtiquetaTesteira::atualizaTerminal()
{
    if (!comAtualizacoes)
        return;
    sincronizado([this] {
        AvancaBarraProgressao();
        AtualizaBarraStatus();
        AtualizaRastreabilidade();
        AtualizaResumo();
        AtualizaPallet();
        AtualizaSaldoProducao();
    });
}

void TGeraEtiquetaTesteira::confirmaPesagem()
{
    sincronizado([this] { MostraConfirmacaoPesagem(); });
    QThread::msleep(kPausaConfirmacaoMs);
    sincronizado([this] { OcultaConfirmacaoPesagem(); });
}

bool TGeraEtiquetaTesteira::ImprimeLayoutEtiqueta(bool secundario)
{
    return ImpressaoLayoutEtiqueta(*this, dataBaseNameThread).ImprimeLayoutEtiqueta(secundario);
}

// Failing to read it leaves the factory code as the request brought it.
void TGeraEtiquetaTesteira::leCodigoFabrica()
{
    ignorandoErros("código de fábrica", [this] {
        Query q;
        q.DatabaseName = dataBaseNameThread;
        q.SQL << " select /*PRG #8214*/         lp.codigo_fabrica "
              << "   from norta_pcp.linha_producao lp "
              << "  where lp.id_linha_producao = :id_linha_producao ";
        q.ParamByName(QStringLiteral("id_linha_producao")).setAsFloat(etiqueta.idLinhaProducao);
        q.Open();
        etiqueta.codigoFabricaCodBar = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    });
}

// A unit without a box number could be neither found again nor read by its barcode: the run
// stops before recording it, and the operator learns why.
void TGeraEtiquetaTesteira::recusaCaixaSemNumero()
{
    MostraMensagemSincronizada(tr("Não foi possível gerar o número da caixa!\rVerifique a sequência de números de "
                                  "caixa, os parâmetros de número de etiqueta da empresa e o código de fábrica da "
                                  "linha de produção."),
                               20, true);
    Abort();
}

// Empty when any step fails.
QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    leCodigoFabrica();
    try {
        const QVariant empresa
            = BuscaValorCampo(QStringLiteral("NORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                              QStringLiteral("ID_LINHA_PRODUCAO"), FloatToStr(etiqueta.idLinhaProducao));
        Query q;
        q.DatabaseName = dataBaseNameThread;
        q.SQL << " select /*PRG #8214*/ p.*, "
              << "        e.sif, "
              << "        p.imprime_empresa "
              << "   from norta_pcp.parametro_numero_etiqueta p, "
              << "        norta_fis.empresa e "
              << "  where p.codigo_empresa = e.codigo_empresa "
              << "    and e.codigo_empresa = :codigo_empresa ";
        q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
        q.Open();
        const bool temParametro = !q.IsEmpty();
        const QString formato
            = temParametro ? q.FieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).AsString() : QString();
        const bool imprimeEmpresa = temParametro && q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsFloat() == 1;
        const double sequencial = ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_NUMERO_CAIXA"));
        return FormataNumeroCaixa(sequencial, formato, imprimeEmpresa, etiqueta.codigoFabricaCodBar);
    } catch (...) {
        qCWarning(lcEtiquetas) << "número de caixa não gerado:" << textoDaExcecao();
        return {};
    }
}

void TGeraEtiquetaTesteira::IniciaBarraStatus()
{
    if (barraStatus)
        barraStatus->showMessage(tr("Etiquetas : 1 de %1").arg(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::IniciaBarraProgressao()
{
    if (!barraProgressao)
        return;
    barraProgressao->setMaximum(etiqueta.qtdEtiquetas);
    barraProgressao->setValue(0);
}

void TGeraEtiquetaTesteira::AvancaBarraProgressao()
{
    if (barraProgressao)
        barraProgressao->setValue(barraProgressao->value() + 1);
}

void TGeraEtiquetaTesteira::AtualizaBarraStatus()
{
    if (barraStatus)
        barraStatus->showMessage(
            tr("Etiquetas Impressas: %1 de %2").arg(etiqueta.iteracaoEtiquetas).arg(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::AtualizaRastreabilidade()
{
    if (qRastreabilidade)
        ignorandoErros("rastreabilidade", [this] { reabre(*qRastreabilidade); });
}

void TGeraEtiquetaTesteira::AtualizaResumo()
{
    if (qResumo)
        ignorandoErros("resumo", [this] { reabre(*qResumo); });
}

// Reopening runs the terminal's pallet step, which may close a full pallet and print its label.
void TGeraEtiquetaTesteira::AtualizaPallet()
{
    if (!qBuscaPallet)
        return;
    ignorandoErros("pallet", [this] {
        qBuscaPallet->Close();
        try {
            qBuscaPallet->Open();
        } catch (...) {
            qCWarning(lcEtiquetas) << "pallet não reaberto:" << textoDaExcecao();
            MostraMensagemSincronizada(tr("Problemas com a impressão da Etiqueta Pallet!"), 20, true);
        }
    });
}

void TGeraEtiquetaTesteira::AtualizaSaldoProducao()
{
    if (!qSaldoProducao)
        return;
    ignorandoErros("saldo de produção", [this] {
        Query &saldo = *qSaldoProducao;
        const QString codigo = saldo.Active() && !saldo.IsEmpty()
            ? saldo.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString()
            : QString();
        reabre(saldo);
        if (!codigo.isEmpty())
            saldo.Locate(QStringLiteral("CODIGO_PRODUTO"), codigo);
        if (saldo.IsEmpty())
            saldo.Close();
    });
}

void TGeraEtiquetaTesteira::MostraConfirmacaoPesagem()
{
    if (!pnlConfirmaPesagem)
        return;
    pnlConfirmaPesagem->setVisible(true);
    pnlConfirmaPesagem->repaint();
}

void TGeraEtiquetaTesteira::OcultaConfirmacaoPesagem()
{
    if (pnlConfirmaPesagem)
        pnlConfirmaPesagem->setVisible(false);
}
