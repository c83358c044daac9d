/*
 * Shows how much of a product in a production order has been made and how much is left, refreshed
 * every two seconds while the window is visible. Showing the window starts TimerSaldo and hiding
 * it stops it. Each tick takes the order and product from Q_DetalhesProduto and reopens the
 * balance query, whose AfterOpen writes the labels. The same method is called directly to blank
 * them when there is no product, so it is the one place where the values reach the screen.
 */
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"

#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/manipulador.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Units ('U') count the produced boxes; weighed items ('P') add up their weights.
const char *const SQL_SALDO = R"(SELECT /*+ rule*/ /*PRG# 4903*/ T.ID_TABELA_PCP,
       CONCAT(CONCAT(C.ID_CONTRATO, ' - '), C.DESCRICAO) CONTRATO,
       CONCAT(CONCAT(CL.CODIGO_CLIENTE, ' - '), CL.RAZAO_SOCIAL) CLIENTE,
       SUM(I.QUANTIDADE_PRODUZIR) QUANTIDADE_PRODUZIR,
       SUM(P.QUANTIDADE_PRODUZIDA) QUANTIDADE_PRODUZIDA,
       SUM(I.QUANTIDADE_PRODUZIR) - SUM(P.QUANTIDADE_PRODUZIDA) FALTA_PRODUZIR
  FROM NORTA_PCP.TABELA_PCP T
  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP
  JOIN (SELECT IT.ID_ITEM_TABELA_PCP,
               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                    THEN (SELECT COUNT(*)
                            FROM NORTA_PCP.LOTE_ENTRADA LE
                           WHERE LE.PRODUCAO = 1
                             AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                             AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP
                             AND LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP)
                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'P'
                    THEN (SELECT NVL(SUM(LE.PESO), 0)
                            FROM NORTA_PCP.LOTE_ENTRADA LE
                           WHERE LE.PRODUCAO = 1
                             AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                             AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP
                             AND LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP)
                    ELSE 0
               END QUANTIDADE_PRODUZIDA
          FROM NORTA_PCP.ITEM_TABELA_PCP IT) P ON P.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP
  LEFT JOIN NORTA_PCP.CONTRATO C ON C.ID_CONTRATO = T.ID_CONTRATO
  LEFT JOIN NORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE T.ID_TABELA_PCP = :id_tabela_pcp
   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto
 GROUP BY T.ID_TABELA_PCP, C.ID_CONTRATO, C.DESCRICAO, CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL)";

// Three decimals and at least one digit before them, with thousands grouped: a half shows as 0
// followed by the decimal mark and 500.
const QString FORMATO_QUANTIDADE = QStringLiteral("###,###,###,##0.000");

// The value labels start without text and stay so until the first tick. Size 12 is used for the
// order's details and 20 for the two figures read from a distance.
QLabel *criaValor(QWidget *pai, const QString &nome, int tamanho)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    QFont fonte = rotulo->font();
    fonte.setPointSize(tamanho);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

TF_ImpressaoEtiquetaSaldoProducao::TF_ImpressaoEtiquetaSaldoProducao(QWidget *parent) : TF_Pesquisa5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaSaldoProducao"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Saldo Produção")));
    // Non-modal, so other windows stay usable and the product can change while the balance is on
    // screen.
    setModal(false);

    TimerSaldo = new QTimer(this);
    TimerSaldo->setObjectName(QStringLiteral("TimerSaldo"));
    // In milliseconds. The first query runs one interval after the window shows, not at once.
    TimerSaldo->setInterval(2000);
    Q_SaldoProducao = new Query(this);
    Q_SaldoProducao->setObjectName(QStringLiteral("Q_SaldoProducao"));
    // The inner query works out the produced quantity per order item, 0 for unit types other than
    // 'U' and 'P'; the outer one adds up the items of the order that have the same product. The
    // contract and the client are left joins, so an order lacking either still gives its row. The
    // remainder is not held at zero: 100 planned and 120 produced give -20.
    Q_SaldoProducao->setSQL(QString::fromUtf8(SQL_SALDO));
    Q_SaldoProducao->AfterOpen = [this](Query &) { Q_SaldoProducaoAfterOpen(); };

    monta();
    // The timeout signal carries a private Qt argument, so the handler accepts any arguments and
    // ignores them.
    conecta(TimerSaldo, &QTimer::timeout, this, [this](auto...) { TimerSaldoTimer(); });
    // Closing hides the window, and hideEvent then stops the timer.
    conecta(Sair1, &QAction::triggered, this, [this](bool) { close(); });
}

void TF_ImpressaoEtiquetaSaldoProducao::monta()
{
    lblOrdemProducao = criaValor(this, QStringLiteral("lblOrdemProducao"), 12);
    lblContrato = criaValor(this, QStringLiteral("lblContrato"), 12);
    lblCliente = criaValor(this, QStringLiteral("lblCliente"), 12);
    lblQuantidadeEstimada = criaValor(this, QStringLiteral("lblQuantidadeEstimada"), 12);
    auto *dados = new QFormLayout;
    dados->addRow(QStringLiteral(QT_TR_NOOP("Ordem de Produção")), lblOrdemProducao);
    dados->addRow(QStringLiteral(QT_TR_NOOP("Contrato")), lblContrato);
    dados->addRow(QStringLiteral(QT_TR_NOOP("Cliente")), lblCliente);
    dados->addRow(QStringLiteral(QT_TR_NOOP("Quantidade Estimada")), lblQuantidadeEstimada);

    gbProduzida = new QGroupBox(QStringLiteral(QT_TR_NOOP("Produzida")), this);
    gbProduzida->setObjectName(QStringLiteral("gbProduzida"));
    lblProduzida = criaValor(gbProduzida, QStringLiteral("lblProduzida"), 20);
    (new QVBoxLayout(gbProduzida))->addWidget(lblProduzida, 0, Qt::AlignRight);
    gbFaltaProduzir = new QGroupBox(QStringLiteral(QT_TR_NOOP("Falta Produzir")), this);
    gbFaltaProduzir->setObjectName(QStringLiteral("gbFaltaProduzir"));
    lblFaltaProduzir = criaValor(gbFaltaProduzir, QStringLiteral("lblFaltaProduzir"), 20);
    (new QVBoxLayout(gbFaltaProduzir))->addWidget(lblFaltaProduzir, 0, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(gbProduzida);
    layout->addWidget(gbFaltaProduzir);
    setMinimumWidth(420);
}

// Qt also sends this event when a minimised window is restored, so FormShow can run more than once
// without a FormClose between.
void TF_ImpressaoEtiquetaSaldoProducao::showEvent(QShowEvent *evento)
{
    TF_Pesquisa5::showEvent(evento);
    executaHandler([this] { FormShow(); });
}

// Tied to hiding and not to closing, so a window that is merely hidden stops querying the database
// too.
void TF_ImpressaoEtiquetaSaldoProducao::hideEvent(QHideEvent *evento)
{
    executaHandler([this] { FormClose(); });
    TF_Pesquisa5::hideEvent(evento);
}

void TF_ImpressaoEtiquetaSaldoProducao::FormShow()
{
    // On a timer already running this only restarts the interval; a second timer is never created.
    TimerSaldo->start();
}

void TF_ImpressaoEtiquetaSaldoProducao::FormClose()
{
    TimerSaldo->stop();
}

void TF_ImpressaoEtiquetaSaldoProducao::TimerSaldoTimer()
{
    // Closed on both paths. With a product, the parameters are bound on a closed query and Open
    // reads fresh figures; without one, the query has no rows left and the labels turn blank.
    Q_SaldoProducao->Close();
    // The pointer is tested first, as Active() may only be called on an existing query.
    if (!Q_DetalhesProduto || !Q_DetalhesProduto->Active()) {
        Q_SaldoProducaoAfterOpen(); // no product: nothing of the previous one stays on screen
        return;
    }
    // Both parameters come from the current row of the product query, so a change of product shows
    // at the next tick.
    Q_SaldoProducao->ParamByName(QStringLiteral("id_tabela_pcp"))
        .setAsFloat(Q_DetalhesProduto->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
    Q_SaldoProducao->ParamByName(QStringLiteral("sequencial_produto"))
        .setAsFloat(Q_DetalhesProduto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    Q_SaldoProducao->Open();
}

// Reached in two ways: from Open, with the query active, and from the timer, with it closed.
void TF_ImpressaoEtiquetaSaldoProducao::Q_SaldoProducaoAfterOpen()
{
    // Tested once before the fields are read: an order and product without a match leave every
    // label blank, while a real zero shows as a number with three decimals.
    const bool vazio = Q_SaldoProducao->IsEmpty();
    auto texto = [&](const char *campo) {
        return vazio ? QString() : Q_SaldoProducao->FieldByName(QString::fromLatin1(campo)).AsString();
    };
    // Boxes and weights share one format, so 12 boxes also show three zero decimals.
    auto quantidade = [&](const char *campo) {
        return vazio
            ? QString()
            : FormatFloat(FORMATO_QUANTIDADE, Q_SaldoProducao->FieldByName(QString::fromLatin1(campo)).AsFloat());
    };
    lblOrdemProducao->setText(texto("ID_TABELA_PCP"));
    lblContrato->setText(texto("CONTRATO"));
    lblCliente->setText(texto("CLIENTE"));
    lblQuantidadeEstimada->setText(quantidade("QUANTIDADE_PRODUZIR"));
    lblProduzida->setText(quantidade("QUANTIDADE_PRODUZIDA"));
    lblFaltaProduzir->setText(quantidade("FALTA_PRODUZIR"));
}
