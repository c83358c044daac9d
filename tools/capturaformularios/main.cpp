// Writes a PNG of each form of the library into a folder, for looking at the screens without
// running the terminal:
//
//   captura-formularios DIR
//
// Forms that read the database use the development database when it is reachable (settings
// from the environment, as the reference host reads them: SAIDA_PG_HOST or SAIDA_PG_RAIZ,
// SAIDA_PG_PORTA, SAIDA_PG_BANCO, SAIDA_PG_USUARIO, SAIDA_EMPRESA); without it they are drawn
// empty. A new form is one more line in kCapturas.
#include "common/tf_pesquisa5.h"
#include "common/tf_pesquisaglobal5.h"

#include "common/tf_single_form5.h"
#include "common/tfilter5.h"
#include "common/tnumedit.h"
#include "dialogs/terminalconferencia.h"
#include "dialogs/terminallote.h"
#include "dialogs/terminalpreetiqueta.h"
#include "dialogs/terminalquantidade.h"
#include "dialogs/tf_controleparadaproducao.h"
#include "dialogs/tf_impressaoetiquetaconferencia.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "dialogs/tf_impressaoetiquetasalteralote.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_impressaoetiquetastara.h"
#include "dialogs/tf_leiturapreetiqueta.h"
#include "dialogs/tf_loginliberacaopesagemdesossa.h"
#include "dialogs/tf_mensagempadrao.h"
#include "dialogs/tf_verificasenha.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/db/conexaoambiente.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "reports/tf_processarcontabilizacaoinconsistencia.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <QSqlDatabase>
#include <QSqlError>
#include <QTextStream>
#include <QWindow>

#include <exception>
#include <memory>

namespace {

const char *const kConexao = "captura";
bool comBanco = false;

QString ambiente(const char *variavel, const QString &padrao)
{
    const QString valor = qEnvironmentVariable(variavel);
    return valor.isEmpty() ? padrao : valor;
}

// The bare form bases are drawn at a size where their strips and frames show.
template <typename Forma>
std::unique_ptr<QWidget> base(int largura, int altura)
{
    auto forma = std::make_unique<Forma>();
    forma->resize(largura, altura);
    return forma;
}

// A dialog with numeric edits: one formatted as it is while not focused, one being typed in.
class FormularioNumerico : public TFilter5 {
public:
    FormularioNumerico()
    {
        setWindowTitle(QStringLiteral("TNumEdit"));
        auto *peso = new TNumEdit(areaCliente);
        peso->setDecimals(3);
        peso->setValue(1234.567);
        auto *quantidade = new TNumEdit(areaCliente);
        quantidade->setDecimals(0);
        quantidade->setValue(42);
        auto *layout = new QFormLayout(areaCliente);
        layout->addRow(QStringLiteral("Peso líquido:"), peso);
        layout->addRow(QStringLiteral("Quantidade:"), quantidade);
        resize(360, 140);
        quantidade->setFocus();
    }
};

std::unique_ptr<QWidget> relatorioInconsistencias()
{
    using Tela = TF_ProcessarContabilizacaoInconsistencia;
    return std::make_unique<Tela>(nullptr, comBanco ? Tela::Carga::ComBanco : Tela::Carga::SemBanco);
}

std::unique_ptr<QWidget> mensagemPadrao()
{
    auto dialogo = std::make_unique<TF_MensagemPadrao>();
    QFont fonte = dialogo->lblMsg->font();
    fonte.setPointSize(27);
    dialogo->lblMsg->setFont(fonte);
    dialogo->lblMsg->setText(QStringLiteral("Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  "
                                            "para a linha 1 - DESOSSA 1 !"));
    dialogo->btnSim->hide();
    dialogo->btnNao->hide();
    return dialogo;
}

std::unique_ptr<QWidget> mensagemEtiqueta()
{
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetasMensagem>();
    QPalette paleta = dialogo->Panel1->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    dialogo->Panel1->setPalette(paleta);
    dialogo->Panel1->setText(QStringLiteral("Lote inválido ou não permitido para o usuário!"));
    dialogo->SpeedButton2->hide();
    dialogo->SpeedButton3->hide();
    return dialogo;
}

std::unique_ptr<QWidget> saldoProducao()
{
    auto janela = std::make_unique<TF_ImpressaoEtiquetaSaldoProducao>();
    janela->lblOrdemProducao->setText(QStringLiteral("1203"));
    janela->lblContrato->setText(QStringLiteral("5 - Contrato anual"));
    janela->lblCliente->setText(QStringLiteral("77 - Frigorífico Cliente"));
    janela->lblQuantidadeEstimada->setText(QStringLiteral("1.000,000"));
    janela->lblProduzida->setText(QStringLiteral("22,750"));
    janela->lblFaltaProduzir->setText(QStringLiteral("977,250"));
    return janela;
}

// The lot dialog is drawn for a terminal that only answers the lot's origin and operation.
class TerminalDeDemonstracao : public TerminalLote {
public:
    QString origemLote() const override { return QStringLiteral("P"); }
    QString operacaoLote() const override { return QStringLiteral("PR"); }
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override { return mensagem; }
    void aplicaLote(double, double, bool, const QString &, const QString &) override { }

private:
    TF_ImpressaoEtiquetasMensagem mensagem;
};

std::unique_ptr<QWidget> alteraLote()
{
    static TerminalDeDemonstracao terminal;
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetasAlteraLote>(terminal);
    dialogo->Edit1->setText(QStringLiteral("10"));
    dialogo->Label16->setText(QStringLiteral("Lote dez"));
    return dialogo;
}

// The pre-label dialog of a line that also reads the piece-quantity label, a pre-label scanned.
class TerminalPreEtiquetaDeDemonstracao : public TerminalPreEtiqueta {
public:
    double utilizaPreEtqQuantidade() const override { return 1; }
    double utilizaColetaAmostraLote() const override { return 0; }
    double ordemProducaoAtual() const override { return 1001; }
    bool utilizaPrePesagem() const override { return false; }
    void defineUtilizaPrePesagem(bool) override { }
    void informaProduto(const QString &) override { }
};

std::unique_ptr<QWidget> leituraPreEtiqueta()
{
    static TerminalPreEtiquetaDeDemonstracao terminal;
    auto dialogo = std::make_unique<TF_LeituraPreEtiqueta>(terminal);
    dialogo->edtEtiqueta->setText(QStringLiteral("0000010010000160001"));
    dialogo->edtQtdePecas->setText(QStringLiteral("4"));
    return dialogo;
}

// The label conference with two internal labels of the demo's 1006 read.
class TerminalConferenciaDeDemonstracao : public TerminalConferencia {
public:
    TerminalConferenciaDeDemonstracao()
    {
        etiquetas.setSQL(QStringLiteral("SELECT CAST(NULL AS VARCHAR(22)) CODBAR_ETIQUETA, CAST(NULL AS NUMERIC) ID, "
                                        "CAST(NULL AS NUMERIC) CODIGO_PRODUTO FROM DUAL WHERE 1 = 2"));
        etiquetas.CachedUpdates = true;
    }
    Query &etiquetasLidas() override { return etiquetas; }
    QVariant empresaLinha() const override { return 1; }
    void zeraPecas() override { }
    void limpaEtiquetaInternaLida() override { }

    Query etiquetas;
};

std::unique_ptr<QWidget> conferencia()
{
    static TerminalConferenciaDeDemonstracao terminal;
    terminal.etiquetas.Close();
    terminal.etiquetas.Open();
    for (const char *codigo : {"0000010013000010060001", "0000010013000010060002"}) {
        terminal.etiquetas.Append();
        terminal.etiquetas.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(QString::fromLatin1(codigo));
        terminal.etiquetas.FieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(1006);
        terminal.etiquetas.Post();
    }
    return std::make_unique<TF_ImpressaoEtiquetaConferencia>(terminal);
}

// The multiple-labels dialog over the demo company, its maximum filled in.
class TerminalQuantidadeDeDemonstracao : public TerminalQuantidade {
public:
    void defineMultiplasEtiquetas(bool) override { }
    QVariant empresaParametros() const override { return 1; }
    bool geracaoEmAndamento() const override { return false; }
    bool terminaGeracao() override { return false; }
    void imprimeEtiquetas(int) override { }
};

std::unique_ptr<QWidget> quantidadeEtiquetas()
{
    static TerminalQuantidadeDeDemonstracao terminal;
    return std::make_unique<TF_ImpressaoEtiquetaQuantidade>(terminal);
}

// The generic search as the product search opens it, over the demo's products.
class PesquisaDeDemonstracao : public TF_PesquisaGlobal5 {
public:
    PesquisaDeDemonstracao()
    {
        preparaPesquisa(QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO FROM NORTA_VEN.PRODUTO"),
                        QStringLiteral("CODIGO_PRODUTO"), pgWordSearch, 1, 2, {});
        resize(560, 340);
    }
};

// The stoppage screen as the floor sees it, maximised, with the plant's categories and reasons.
std::unique_ptr<QWidget> controleParada()
{
    auto tela = std::make_unique<TF_ControleParadaProducao>();
    tela->dataInicial = QDateTime::currentDateTime().addSecs(-754);
    return tela;
}

struct Captura {
    const char *arquivo;
    std::unique_ptr<QWidget> (*cria)();
    bool soComBanco = false; // its show step reads the database
};

template <typename Forma>
std::unique_ptr<QWidget> formulario()
{
    return std::make_unique<Forma>();
}

const Captura kCapturas[] = {
    {"TF_Single_Form5.png", [] { return base<TF_Single_Form5>(480, 300); }},
    {"TFilter5.png", [] { return base<TFilter5>(400, 240); }},
    {"TF_Pesquisa5.png", [] { return base<TF_Pesquisa5>(400, 240); }},
    {"TF_PesquisaGlobal5.png", formulario<PesquisaDeDemonstracao>, true},
    {"TNumEdit.png", []() -> std::unique_ptr<QWidget> { return std::make_unique<FormularioNumerico>(); }},
    {"TF_ProcessarContabilizacaoInconsistencia.png", relatorioInconsistencias},
    {"TF_ImpressaoEtiquetasLogin.png", formulario<TF_ImpressaoEtiquetasLogin>, true},
    {"TF_VerificaSenha.png", formulario<TF_VerificaSenha>, true},
    {"TF_LoginLiberacaoPesagemDesossa.png", formulario<TF_LoginLiberacaoPesagemDesossa>},
    {"TF_MensagemPadrao.png", mensagemPadrao},
    {"TF_ImpressaoEtiquetasMensagem.png", mensagemEtiqueta},
    {"TF_ImpressaoEtiquetasTara.png",
     []() -> std::unique_ptr<QWidget> { return std::make_unique<TF_ImpressaoEtiquetasTara>(); }},
    {"TF_ImpressaoEtiquetaSaldoProducao.png", saldoProducao},
    {"TF_ImpressaoEtiquetasAlteraLote.png", alteraLote},
    {"TF_ControleParadaProducao.png", controleParada, true},
    {"TF_LeituraPreEtiqueta.png", leituraPreEtiqueta},
    {"TF_ImpressaoEtiquetaConferencia.png", conferencia, true},
    {"TF_ImpressaoEtiquetaQuantidade.png", quantidadeEtiquetas, true},
};

void sessaoComEmpresa()
{
    Query empresas;
    empresas.SQL << "SELECT CODIGO_EMPRESA FROM NORTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA";
    empresas.Open();
    if (empresas.IsEmpty())
        return; // no company: the report reads "<Todas>"
    // The company asked for when it exists, else the first one.
    double empresa = ambiente("SAIDA_EMPRESA", QStringLiteral("1")).toDouble();
    if (!empresas.Locate(QStringLiteral("CODIGO_EMPRESA"), empresa)) {
        empresas.First();
        empresa = empresas.Fields(0).AsFloat();
    }
    Query define;
    define.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    define.ParamByName(QStringLiteral("empresa")).setAsFloat(empresa);
    define.ExecSQL();
}

// The inconsistency list belongs to the database session, so the examples live only in this
// tool's own session and are gone when it disconnects.
void inconsistenciasDeExemplo()
{
    struct Exemplo {
        const char *chave, *especie, *documento, *descricao;
    };
    const Exemplo exemplos[] = {
        {"4471", "NF", "000123", "Conta contábil não encontrada para o produto 1020 - COSTELA BOVINA CONGELADA"},
        {"4472", "NF", "000124", "Centro de custo inativo na data do lançamento"},
        {"4480", "PR", "LOTE 88",
         "Histórico padrão 310 sem conta de contrapartida; o lançamento da produção do lote "
         "ficou pendente até que a parametrização contábil do tipo de movimento seja revista "
         "pelo departamento fiscal, que deve indicar a conta de débito e de crédito corretas "
         "para a filial e o período de apuração"},
    };
    for (const Exemplo &exemplo : exemplos) {
        Query insere;
        insere.SQL << "INSERT INTO NORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                   << "  (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                   << "VALUES (NORTA.PKG_NORTA.GET_EMPRESA, SYSDATE, :chave, :especie, :documento, :descricao)";
        insere.ParamByName(QStringLiteral("chave")).setAsString(QString::fromUtf8(exemplo.chave));
        insere.ParamByName(QStringLiteral("especie")).setAsString(QString::fromUtf8(exemplo.especie));
        insere.ParamByName(QStringLiteral("documento")).setAsString(QString::fromUtf8(exemplo.documento));
        insere.ParamByName(QStringLiteral("descricao")).setAsString(QString::fromUtf8(exemplo.descricao));
        insere.ExecSQL();
    }
}

// Opens the development database and prepares the session; false when it is not reachable.
bool preparaBanco(Database &banco, QTextStream &saida)
{
    QSqlDatabase conexao = ConexaoAmbiente::cria(QLatin1String(kConexao), ConexaoAmbiente::doAmbiente());
    if (!conexao.open()) {
        saida << "sem banco de dados (" << conexao.lastError().text().trimmed() << "): telas com dados saem vazias\n";
        return false;
    }
    banco.adota(QLatin1String(kConexao));
    sessaoComEmpresa();
    inconsistenciasDeExemplo();
    return true;
}

// Shows the form until the window system has drawn it, then takes its picture.
bool captura(const Captura &item, const QDir &destino, QTextStream &erros)
{
    try {
        std::unique_ptr<QWidget> tela = item.cria();
        tela->show();
        QElapsedTimer espera;
        espera.start();
        while (!(tela->windowHandle() && tela->windowHandle()->isExposed()) && espera.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        const QString arquivo = destino.filePath(QString::fromUtf8(item.arquivo));
        if (!tela->grab().save(arquivo)) {
            erros << arquivo << ": não foi gravado\n";
            return false;
        }
        // Hidden rather than closed: closing would run the forms' close checks (the lot dialog checks its lot).
        tela->hide();
        QTextStream(stdout) << arquivo << '\n';
        return true;
    } catch (const std::exception &erro) {
        erros << item.arquivo << ": " << QString::fromUtf8(erro.what()) << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream erros(stderr);
    if (app.arguments().size() != 2) {
        erros << "uso: captura-formularios PASTA\n";
        return 2;
    }
    const QDir destino(app.arguments().at(1));
    if (!QDir().mkpath(destino.path())) {
        erros << destino.path() << ": não foi possível criar a pasta\n";
        return 1;
    }
    Database banco; // "Data_Base", as the forms' statements name it
    try {
        comBanco = preparaBanco(banco, erros);
    } catch (const std::exception &erro) {
        erros << "banco de dados: " << QString::fromUtf8(erro.what()) << '\n';
        return 1;
    }
    bool tudo = true;
    for (const Captura &item : kCapturas) {
        if (item.soComBanco && !comBanco) {
            erros << item.arquivo << ": sem banco de dados, não capturada\n";
            continue;
        }
        tudo = captura(item, destino, erros) && tudo;
    }
    return tudo ? 0 : 1;
}
