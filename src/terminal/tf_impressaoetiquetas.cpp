#include "terminal/tf_impressaoetiquetas.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "login/tf_impressaoetiquetaslogin.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_ImpressaoEtiquetas *F_ImpressaoEtiquetas = nullptr;

namespace {
QFrame *painel(const QString &nome, QWidget *pai)
{
    auto *p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}
} // namespace

TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetas"));
    setWindowTitle(QStringLiteral("Saída da Produção"));

    B_SaldoProducao = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SaldoProducao"), QStringLiteral("Saldo &Produção"), QString());
    B_SaldoProducao->setEnabled(false);

    pnlSuperior = painel(QStringLiteral("pnlSuperior"), areaCliente);
    pnlSuperior->setFixedHeight(195);
    pnlProcesso = painel(QStringLiteral("pnlProcesso"), pnlSuperior);
    pnlProcesso->setFixedHeight(45);
    cmbProcessoDetalhe = new ComboConsulta(pnlProcesso);
    cmbProcessoDetalhe->setObjectName(QStringLiteral("cmbProcessoDetalhe"));
    // A lookup on the login's process list: the same rows, the same current process.
    if (F_ImpressaoEtiquetasLogin)
        cmbProcessoDetalhe->ligaConsulta(F_ImpressaoEtiquetasLogin->Q_Processo, QStringLiteral("ID_PROCESSO"),
                                         QStringLiteral("DESCRICAO_PROCESSO"));
    auto *linhaProcesso = new QHBoxLayout(pnlProcesso);
    linhaProcesso->addWidget(new QLabel(QStringLiteral("Processo"), pnlProcesso));
    linhaProcesso->addWidget(cmbProcessoDetalhe, 1);
    pnlEtiqueta = painel(QStringLiteral("pnlEtiqueta"), pnlSuperior);
    pnlEtiqueta->setFixedHeight(50);
    auto *colunaSuperior = new QVBoxLayout(pnlSuperior);
    colunaSuperior->addWidget(pnlProcesso);
    colunaSuperior->addWidget(pnlEtiqueta);
    colunaSuperior->addStretch(1);

    pnlProdutosProcessos = painel(QStringLiteral("pnlProdutosProcessos"), areaCliente);
    pnlProdutosProcessos->setFixedWidth(265);

    auto *corpo = new QHBoxLayout(areaCliente);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(pnlSuperior);
    esquerda->addStretch(1);
    corpo->addLayout(esquerda, 1);
    corpo->addWidget(pnlProdutosProcessos);
    resize(1023, 700);
}
