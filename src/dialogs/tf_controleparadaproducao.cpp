/*
 * Turns idle time or a manual request into a stoppage row in the database and keeps the form open
 * until a reason is chosen. gerenciarParada must run first: it sets the station, line and idle
 * interval, installs the watcher and resumes a stoppage left open. After that the idle timer or
 * ativaParadaProducao leads to abreParada, which looks for an active order, inserts the row and
 * shows the form. The two tile grids set the chosen category and reason, which FormCloseQuery
 * requires before it writes the end time. The row is left in edit state while the form is up.
 */
#include "dialogs/tf_controleparadaproducao.h"

#include "common/faixaferramentas.h"
#include "dialogs/gradeblocos.h"
#include "dialogs/log.h"
#include "dialogs/vigiaatividade.h"
#include "host/encerraaplicacao.h"
#include "host/u_norta.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A null DATA_HORA_FINAL is what marks a stoppage as open, so this finds the one the station has
// not finished. The line and station descriptions are only there for display and are not columns
// of the stoppage table.
const char *const SQL_CONTROLE = R"(SELECT /*PRG# 4903*/ CPP.ID_CONTROLE_PARADA_PRODUCAO, CPP.ID_LINHA_PRODUCAO,
       CPP.ID_TABELA_PCP, CPP.ESTACAO_TRABALHO, CPP.DATA_HORA_INICIO, CPP.OPERADOR, CPP.ORIGEM_PARADA,
       CPP.DATA_HORA_FINAL, CPP.ID_CATEGORIA_PARADA_MOTIVO, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,
       (SELECT MAX(PB.NOME_ALIAS)
          FROM NORTA_PCP.PARAMETRO_BALANCA PB
         WHERE PB.ESTACAO = CPP.ESTACAO_TRABALHO
           AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA) DESCRICAO_ESTACAO_TRABALHO
  FROM NORTA_PCP.CONTROLE_PARADA_PRODUCAO CPP
  LEFT JOIN NORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = CPP.ID_LINHA_PRODUCAO
 WHERE CPP.ESTACAO_TRABALHO = :ESTACAO_TRABALHO
   AND CPP.DATA_HORA_FINAL IS NULL)";

// Leaves out the end time and the reason, which stay null so that SQL_CONTROLE finds the row again
// as open.
const char *const SQL_INSERE_CONTROLE = R"(INSERT INTO NORTA_PCP.CONTROLE_PARADA_PRODUCAO
  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO, DATA_HORA_INICIO, OPERADOR,
   ORIGEM_PARADA)
VALUES
  (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO, :DATA_HORA_INICIO, :OPERADOR,
   :ORIGEM_PARADA))";

// Only the operator, the end time and the reason can change after the insert. A new value posted
// to any other field, such as the start time, would not reach the database.
const char *const SQL_ALTERA_CONTROLE = R"(UPDATE NORTA_PCP.CONTROLE_PARADA_PRODUCAO
   SET OPERADOR = :OPERADOR,
       DATA_HORA_FINAL = :DATA_HORA_FINAL,
       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO
 WHERE ID_CONTROLE_PARADA_PRODUCAO = :OLD_ID_CONTROLE_PARADA_PRODUCAO)";

const char *const SQL_CATEGORIA = R"(SELECT /*PRG# 4903*/ ID_CATEGORIA_PARADA, DESCRICAO
  FROM NORTA_PCP.CATEGORIA_PARADA
 ORDER BY DESCRICAO)";

const char *const SQL_MOTIVO = R"(SELECT /*PRG# 4903*/ 0 SELECIONADO, ID_CATEGORIA_PARADA_MOTIVO, DESCRICAO
  FROM NORTA_PCP.CATEGORIA_PARADA_MOTIVO
 WHERE ID_CATEGORIA_PARADA = :id_categoria_parada
 ORDER BY DESCRICAO)";

// The idle time is kept in minutes; Q_ParametrosAfterOpen turns it into milliseconds.
const char *const SQL_PARAMETROS = R"(SELECT /*PRG# 4903*/ TEMPO_OCIOSO_CTRL_PARADAS
  FROM NORTA_PCP.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The order is active for the stoppage when the station labelled on it today (no order given) or
// labelled on the given order, and the order is still open.
const char *const SQL_OP_SAIDA = R"(SELECT /*PRG# 4903*/ T.CODIGO_EMPRESA, LE.ID_LINHA_PRODUCAO, LE.ID_TABELA_PCP,
       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
  FROM NORTA_PCP.LOTE_ENTRADA LE
  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP
  JOIN NORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO
 WHERE T.DATA_ENCERRAMENTO IS NULL
   AND LE.NOME_TERMINAL = :NOME_TERMINAL
   AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND ((:id_tabela_pcp = 0 AND LE.DATA_PRODUCAO = TRUNC(SYSDATE))
     OR (:id_tabela_pcp > 0 AND LE.ID_TABELA_PCP = :id_tabela_pcp))
 ORDER BY LE.DATA_PRODUCAO DESC)";

// The same test for stations that weigh input: the link to the order runs through the weighing
// instead of the label lot. Both searches return the same column names, so abreParada can use
// either one, and both sort the newest first because only the first row is used.
const char *const SQL_OP_ENTRADA = R"(SELECT /*PRG# 4903*/ T.CODIGO_EMPRESA, OP.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,
       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
  FROM NORTA_PEC.PESAGEM_DESOSSA PD
  JOIN NORTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP
  JOIN NORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = OP.ID_LINHA_PRODUCAO
 WHERE T.DATA_ENCERRAMENTO IS NULL
   AND PD.NOME_TERMINAL = :NOME_TERMINAL
   AND OP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   AND ((:id_tabela_pcp = 0 AND TRUNC(PD.DATA_MOVIMENTO) = TRUNC(SYSDATE))
     OR (:id_tabela_pcp > 0 AND T.ID_TABELA_PCP = :id_tabela_pcp))
 ORDER BY PD.DATA_MOVIMENTO DESC)";

// MAX without GROUP BY returns one row even when no station matches, so the field can be read
// without an IsEmpty test and is then null.
const char *const SQL_NOME_ESTACAO = R"(SELECT /*PRG# 4903*/ MAX(NOME_ALIAS) NOME_ALIAS
  FROM NORTA_PCP.PARAMETRO_BALANCA
 WHERE ESTACAO = :ESTACAO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The tiles' colour as the plant's screens paint them (13553407, blue-green-red), and the
// application workspace's grey of the click flash.
const QColor kCorBloco(255, 206, 206);
const QColor kCorAreaTrabalho(171, 171, 171);
// Used until the parameters are read, and whenever the company has no idle time above zero.
constexpr int kOciosoPadraoMs = 30000;

Query *criaConsulta(QObject *dono, const char *nome, const char *sql)
{
    auto *consulta = new Query(dono);
    consulta->setObjectName(QString::fromLatin1(nome));
    consulta->setSQL(QString::fromUtf8(sql));
    return consulta;
}

// Keeps the rows in query order, which the click handlers rely on when they turn a tile index into
// a record number. An unknown column gives index -1 and so an empty list.
QStringList textosColuna(Query &consulta, const QString &coluna)
{
    QStringList textos;
    const int indice = static_cast<int>(consulta.nomesCampos().indexOf(coluna));
    for (int linha = 0; indice >= 0 && linha < consulta.RecordCount(); ++linha)
        textos << consulta.valor(linha, indice).toString();
    return textos;
}

QLabel *criaRotulo(QWidget *pai, const QString &nome, const QString &texto, int tamanho, bool negrito)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    QFont fonte = rotulo->font();
    fonte.setPointSize(tamanho);
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
    return rotulo;
}

// Caption above, value below.
QVBoxLayout *campo(QWidget *pai, const QString &legenda, QLabel *valor)
{
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(2);
    coluna->addWidget(criaRotulo(pai, QString(), legenda, 11, false));
    coluna->addWidget(valor);
    return coluna;
}

} // namespace

// The static local registers the type once, on the first call. Sender and watcher must both get it
// from here, since a second registration would give a different number and the events would not
// match.
QEvent::Type TF_ControleParadaProducao::eventoAtividade()
{
    static const auto tipo = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tipo;
}

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Controle Parada Produção")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // The queries are only set up at this point. Their AfterOpen handlers fill the grids that
    // montaTela creates below, so none of them may be opened before that.
    criaConsultas();

    TimerOcioso = new QTimer(this);
    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    TimerOcioso->setInterval(kOciosoPadraoMs);
    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    cronoTimer->setInterval(1000);

    montaTela();

    // The watcher reports two things: events, which may stop the idle timer, and idleness, which
    // starts it. It calls nothing until gerenciarParada installs it.
    vigia = new VigiaAtividade(this);
    vigia->aoEvento = [this](const QEvent &evento) { MonitoraMensagem(evento); };
    vigia->aoOcioso = [this] { MonitoraOcioso(); };

    conecta(TimerOcioso, &QTimer::timeout, this, [this](auto...) { TimerOciosoTimer(); });
    conecta(cronoTimer, &QTimer::timeout, this, [this](auto...) { cronoTimerTimer(); });
    conecta(DBCtrlGrid1, &GradeBlocos::blocoClicado, this, [this](int i) { lblDescricaoCategoriaParadaClick(i); });
    conecta(DBCtrlGrid2, &GradeBlocos::blocoClicado, this, [this](int i) { lblDescricaoMotivoClick(i); });
    conecta(B_Logoff, &QToolButton::clicked, this, [this](bool) { B_LogoffClick(); });
}

void TF_ControleParadaProducao::criaConsultas()
{
    Q_ControleParadaProducao = criaConsulta(this, "Q_ControleParadaProducao", SQL_CONTROLE);
    upd_ControleParadaProducao = new UpdateSQL;
    upd_ControleParadaProducao->InsertSQL << QString::fromUtf8(SQL_INSERE_CONTROLE);
    upd_ControleParadaProducao->ModifySQL << QString::fromUtf8(SQL_ALTERA_CONTROLE);
    // With cached updates, Post only keeps the change in memory and ApplyUpdates sends it through
    // the statements above. The select joins other tables, so the statements for the stoppage
    // table have to be given explicitly.
    Q_ControleParadaProducao->CachedUpdates = true;
    Q_ControleParadaProducao->UpdateObject = upd_ControleParadaProducao;
    Q_ControleParadaProducao->AfterInsert = [this](Query &) { Q_ControleParadaProducaoAfterInsert(); };
    Q_CategoriaParada = criaConsulta(this, "Q_CategoriaParada", SQL_CATEGORIA);
    Q_CategoriaParada->AfterOpen = [this](Query &) { Q_CategoriaParadaAfterOpen(); };
    // Moving to another category reloads its reasons, so the click handler only has to set the
    // record number.
    Q_CategoriaParada->AfterScroll = [this](Query &) { Q_CategoriaParadaAfterScroll(); };
    Q_CategoriaParadaMotivo = criaConsulta(this, "Q_CategoriaParadaMotivo", SQL_MOTIVO);
    Q_Parametros = criaConsulta(this, "Q_Parametros", SQL_PARAMETROS);
    Q_Parametros->AfterOpen = [this](Query &) { Q_ParametrosAfterOpen(); };
    Q_PesquisaOPAtivaSaidaProducao = criaConsulta(this, "Q_PesquisaOPAtivaSaidaProducao", SQL_OP_SAIDA);
    Q_PesquisaOPAtivaEntradaProducao = criaConsulta(this, "Q_PesquisaOPAtivaEntradaProducao", SQL_OP_ENTRADA);
}

void TF_ControleParadaProducao::montaTela()
{
    B_Sair->setText(QStringLiteral(QT_TR_NOOP("&Voltar")));
    B_Logoff = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Logoff"), QStringLiteral(QT_TR_NOOP("&Logoff")),
                                            QStringLiteral(QT_TR_NOOP("Logoff na aplicação")));
    B_Logoff->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_Logoff->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    lblTitulo = criaRotulo(areaCliente, QStringLiteral("lblTitulo"),
                           QStringLiteral(QT_TR_NOOP("Estação de Trabalho Parada")), 22, true);
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblParadoDesde = criaRotulo(areaCliente, QStringLiteral("lblParadoDesde"),
                                QStringLiteral(QT_TR_NOOP("Parado desde")), 12, false);
    lblDataHoraInicio = criaRotulo(areaCliente, QStringLiteral("lblDataHoraInicio"), QString(), 18, true);
    lblCronometro = criaRotulo(areaCliente, QStringLiteral("lblCronometro"), QStringLiteral("00:00:00"), 48, true);
    lblCronometro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBCtrlGrid1 = new GradeBlocos(5, 1, QStringLiteral("lblDescricaoCategoriaParada"), areaCliente);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->corPadrao = kCorBloco;
    DBCtrlGrid2 = new GradeBlocos(5, 3, QStringLiteral("lblDescricaoMotivo"), areaCliente);
    DBCtrlGrid2->setObjectName(QStringLiteral("DBCtrlGrid2"));
    DBCtrlGrid2->corPadrao = kCorBloco;
    lblLinhaProducao = criaRotulo(areaCliente, QStringLiteral("lblLinhaProducao"), QString(), 14, true);
    lblEstacaoTrabalho = criaRotulo(areaCliente, QStringLiteral("lblEstacaoTrabalho"), QString(), 14, true);
    lblOperador = criaRotulo(areaCliente, QStringLiteral("lblOperador"), QString(), 14, true);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(lblParadoDesde);
    esquerda->addWidget(lblDataHoraInicio);
    esquerda->addWidget(DBCtrlGrid1, 1);
    auto *direita = new QVBoxLayout;
    direita->addWidget(lblCronometro);
    direita->addWidget(DBCtrlGrid2, 1);
    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addLayout(direita, 3);
    auto *rodape = new QHBoxLayout;
    rodape->addLayout(campo(areaCliente, QStringLiteral(QT_TR_NOOP("Linha de Produção")), lblLinhaProducao), 1);
    rodape->addLayout(campo(areaCliente, QStringLiteral(QT_TR_NOOP("Estação de Trabalho")), lblEstacaoTrabalho), 1);
    rodape->addLayout(campo(areaCliente, QStringLiteral(QT_TR_NOOP("Operador")), lblOperador), 1);
    auto *corpo = new QVBoxLayout(areaCliente);
    corpo->addWidget(lblTitulo);
    corpo->addLayout(meio, 1);
    corpo->addLayout(rodape);
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    // The timers and the watcher stop first, so that none of their callbacks reaches a form
    // already being taken apart. The update object has no parent to delete it, unlike the queries,
    // and is deleted here.
    FormDestroy();
    delete upd_ControleParadaProducao;
}

void TF_ControleParadaProducao::FormDestroy()
{
    TimerOcioso->stop();
    cronoTimer->stop();
    vigia->remove();
}

// Prepares the control for one station and must run before any stoppage is opened. It may be
// called again for another program or line, since each query is closed before its parameter
// changes.
void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    nomeTerminal = NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSessao());
    // Opening fires Q_ParametrosAfterOpen, which sets the idle interval before the watcher can
    // start the timer.
    Q_Parametros->Open();
    Q_ControleParadaProducao->Close();
    Q_ControleParadaProducao->ParamByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
    Q_ControleParadaProducao->Open();
    // Installed before the early return below, because a station with no open stoppage is the one
    // that has to be watched.
    vigia->instala();
    if (Q_ControleParadaProducao->IsEmpty())
        return;
    // The application ended while the station stood: the stoppage goes on, now under this operator.
    Q_ControleParadaProducao->Edit();
    Q_ControleParadaProducao->FieldByName(QStringLiteral("OPERADOR")).setAsString(UsuarioBanco());
    Q_ControleParadaProducao->Post();
    Q_ControleParadaProducao->ApplyUpdates();
    // Back to edit state after the write, as abreParada also leaves the row, because
    // gravaEdicaoPendente posts without starting an edit itself.
    Q_ControleParadaProducao->Edit();
    // The clock goes on from the stored start, so the time the application was closed counts as
    // part of the stoppage.
    dataInicial = Q_ControleParadaProducao->FieldByName(QStringLiteral("DATA_HORA_INICIO")).AsDateTime();
    mostraParada();
}

void TF_ControleParadaProducao::Q_ParametrosAfterOpen()
{
    const double minutos = Q_Parametros->IsEmpty()
        ? 0
        : Q_Parametros->FieldByName(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).AsFloat();
    // Five minutes become 300000 ms. The timer takes an int, so anything above 2147483647 ms,
    // about 35791 minutes, is held at that limit before the cast, which would otherwise overflow.
    // Zero or a negative value falls back to 30 seconds.
    TimerOcioso->setInterval(minutos > 0 ? static_cast<int>(qMin(minutos * 60000.0, 2147483647.0)) : kOciosoPadraoMs);
}

// A stoppage asked for by hand starts now, by the server's clock, and the operator is told when
// there is no active order. The idle route passes false and stays silent.
void TF_ControleParadaProducao::ativaParadaProducao()
{
    dataInicial = DataHoraServidor();
    if (programaAtivo == TPrograma::SaidaProducao)
        AbreParadaSaidaProducao(true);
    else
        AbreParadaEntradaProducao(true);
}

// Zero means no particular order: the searches then accept any open order the station worked on
// today. A positive id limits them to that order, whatever the day.
void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPCP)
{
    vIdTabelaPCP = idTabelaPCP;
}

// Changing the line counts as activity. The running count is dropped, and the next idle notice
// starts a full interval for the new line.
void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    TimerOcioso->stop();
}

// A running timer is left alone, because start() on an active QTimer begins the interval again and
// repeated idle notices would then keep it from ever expiring.
void TF_ControleParadaProducao::MonitoraOcioso()
{
    if (!TimerOcioso->isActive())
        TimerOcioso->start();
}

// Key presses, left and right clicks and the event from eventoAtividade count as activity; mouse
// movement, the wheel and other buttons do not. The timer is only stopped here, and MonitoraOcioso
// starts it again at the next idle notice.
void TF_ControleParadaProducao::MonitoraMensagem(const QEvent &evento)
{
    bool atividade = evento.type() == QEvent::KeyPress || evento.type() == eventoAtividade();
    if (evento.type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton botao = static_cast<const QMouseEvent &>(evento).button();
        atividade = botao == Qt::LeftButton || botao == Qt::RightButton;
    }
    if (atividade)
        TimerOcioso->stop();
}

void TF_ControleParadaProducao::TimerOciosoTimer()
{
    // QTimer repeats by default. Stopping it gives one attempt per idle period, and the visibility
    // test below keeps a second row from being inserted while a stoppage is already on screen.
    TimerOcioso->stop();
    if (isVisible())
        return;
    // The station stood still for the whole interval: the stoppage dates from its start.
    dataInicial = DataHoraServidor().addMSecs(-TimerOcioso->interval());
    // With an interval of 300000 ms that expires at 10:05:00, the row opened here starts at
    // 10:00:00. False keeps the search quiet, since nobody asked for this stoppage.
    if (programaAtivo == TPrograma::SaidaProducao)
        AbreParadaSaidaProducao(false);
    else
        AbreParadaEntradaProducao(false);
}

void TF_ControleParadaProducao::AbreParadaSaidaProducao(bool exibeMensagem)
{
    abreParada(*Q_PesquisaOPAtivaSaidaProducao, exibeMensagem);
}

void TF_ControleParadaProducao::AbreParadaEntradaProducao(bool exibeMensagem)
{
    abreParada(*Q_PesquisaOPAtivaEntradaProducao, exibeMensagem);
}

// Looks for the active order, inserts a stoppage for it and shows the form. dataInicial must be
// set by the caller beforehand, because the insert handler copies it into the row.
void TF_ControleParadaProducao::abreParada(Query &pesquisa, bool exibeMensagem)
{
    pesquisa.Close();
    pesquisa.ParamByName(QStringLiteral("NOME_TERMINAL")).setAsString(nomeTerminal);
    pesquisa.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(vIdLinhaProducaoAtiva);
    pesquisa.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(vIdTabelaPCP);
    pesquisa.Open();
    if (pesquisa.IsEmpty()) {
        // An idle station without an order is not a stoppage of production.
        if (exibeMensagem)
            MessageDlg(tr("ATENÇÃO! Não existe Ordem de Produção Ativa."), TipoMensagem::mtWarning, mbOK);
        return;
    }
    Query &parada = *Q_ControleParadaProducao;
    try {
        // The query is closed after a failed write, here or in FormCloseQuery, so it may have to
        // be opened again before a row can be added.
        if (!parada.Active()) {
            parada.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
            parada.Open();
        }
        // Insert fires Q_ControleParadaProducaoAfterInsert, which fills the key, start, station,
        // operator and origin. The loop below adds what comes from the order; the line's
        // description is not stored and only feeds the footer.
        parada.Insert();
        for (const char *coluna : {"ID_TABELA_PCP", "ID_LINHA_PRODUCAO", "DESCRICAO_LINHA_PRODUCAO"})
            parada.FieldByName(QString::fromLatin1(coluna))
                .setValue(pesquisa.FieldByName(QString::fromLatin1(coluna)).Value());
        parada.Post();
        parada.ApplyUpdates();
        parada.Edit();
    } catch (const EAbort &) {
        // Passed on unchanged, so that a deliberate abort is not reported as a failed insertion.
        throw;
    } catch (const std::exception &erro) {
        qCWarning(lcDialogos) << "parada não inserida:" << erro.what();
        // Nothing of the failed row stays behind to be written with the next stoppage.
        parada.CancelUpdates();
        parada.Close();
        MessageDlg(tr("Erro na inserção da Parada!"), TipoMensagem::mtWarning, mbOK);
        return;
    }
    // Outside the try, so an exception raised while the form is shown is not taken for a failed
    // insertion of a row that is already written.
    mostraParada();
}

void TF_ControleParadaProducao::Q_ControleParadaProducaoAfterInsert()
{
    Query &parada = *Q_ControleParadaProducao;
    // The key comes from the database sequence before the row is written, so the later update can
    // find the row by it.
    parada.FieldByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_CONTROLE_PARADA_PRODUCAO")));
    parada.FieldByName(QStringLiteral("DATA_HORA_INICIO")).setAsDateTime(dataInicial);
    parada.FieldByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
    parada.FieldByName(QStringLiteral("OPERADOR")).setAsString(UsuarioBanco());
    // 1 marks a stoppage of the output program, 0 one of the input program.
    parada.FieldByName(QStringLiteral("ORIGEM_PARADA")).setAsFloat(programaAtivo == TPrograma::SaidaProducao ? 1 : 0);
    // The select works out the station's name only for rows it fetches. A row inserted in memory
    // has none, so it is looked up here for the footer.
    Query estacao;
    estacao.setSQL(QString::fromUtf8(SQL_NOME_ESTACAO));
    estacao.ParamByName(QStringLiteral("ESTACAO")).setAsString(nomeTerminal);
    estacao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSessao());
    estacao.Open();
    parada.FieldByName(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO"))
        .setValue(estacao.FieldByName(QStringLiteral("NOME_ALIAS")).Value());
}

void TF_ControleParadaProducao::mostraParada()
{
    ExibeModal(*this);
}

void TF_ControleParadaProducao::antesDeMostrar()
{
    TF_Single_Form5::antesDeMostrar();
    // Adds the maximized flag to the present state instead of replacing it, so other window flags
    // survive.
    setWindowState(windowState() | Qt::WindowMaximized);
    FormShow();
}

void TF_ControleParadaProducao::FormShow()
{
    Q_CategoriaParada->Close();
    // Opening again on each show refills both grids and, through the paint methods, sets both
    // chosen ids back to 0. A reason picked for an earlier stoppage can therefore not close this
    // one.
    Q_CategoriaParada->Open();
    Q_CategoriaParada->First();
    exibeDadosParada();
    // Called once directly because the timer's first tick comes a second later, and the label
    // would show the previous time until then.
    cronoTimerTimer();
    cronoTimer->start();
}

// Gives an empty text when the query is closed or has no row, so the footer can be filled without
// testing first.
QString TF_ControleParadaProducao::campoParada(const char *nome) const
{
    Query &parada = *Q_ControleParadaProducao;
    if (!parada.Active() || parada.IsEmpty())
        return {};
    return parada.FieldByName(QString::fromLatin1(nome)).AsString();
}

void TF_ControleParadaProducao::exibeDadosParada()
{
    lblDataHoraInicio->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    lblLinhaProducao->setText(campoParada("DESCRICAO_LINHA_PRODUCAO"));
    lblEstacaoTrabalho->setText(campoParada("DESCRICAO_ESTACAO_TRABALHO"));
    lblOperador->setText(campoParada("OPERADOR"));
}

void TF_ControleParadaProducao::cronoTimerTimer()
{
    // Worked out from the server's clock at every tick instead of counting ticks, so late ticks
    // add no drift and a resumed stoppage shows its true length. A start later than the server's
    // time gives 0.
    const qint64 segundos = qMax<qint64>(0, dataInicial.secsTo(DataHoraServidor()));
    // The display wraps at a full day: 90061 seconds leave 3661 and show as 01:01:01. Only the
    // label wraps; the row keeps the full start time.
    lblCronometro->setText(
        QTime(0, 0).addSecs(static_cast<int>(segundos % 86400)).toString(QStringLiteral("HH:mm:ss")));
}

void TF_ControleParadaProducao::Q_CategoriaParadaAfterOpen()
{
    DBCtrlGrid1->preenche(textosColuna(*Q_CategoriaParada, QStringLiteral("DESCRICAO")));
    DBCtrlGrid1PaintPanel();
    preencheMotivos();
}

void TF_ControleParadaProducao::Q_CategoriaParadaAfterScroll()
{
    preencheMotivos();
}

// The reasons of the category the grid stands on.
void TF_ControleParadaProducao::preencheMotivos()
{
    Q_CategoriaParadaMotivo->Close();
    // With no category the parameter is 0 and the query still runs, so the reason tiles are
    // rebuilt instead of keeping those of an earlier category.
    const double categoria = Q_CategoriaParada->IsEmpty()
        ? 0
        : Q_CategoriaParada->FieldByName(QStringLiteral("ID_CATEGORIA_PARADA")).AsFloat();
    Q_CategoriaParadaMotivo->ParamByName(QStringLiteral("id_categoria_parada")).setAsFloat(categoria);
    Q_CategoriaParadaMotivo->Open();
    DBCtrlGrid2->preenche(textosColuna(*Q_CategoriaParadaMotivo, QStringLiteral("DESCRICAO")));
    DBCtrlGrid2PaintPanel();
}

void TF_ControleParadaProducao::DBCtrlGrid1PaintPanel()
{
    // Colour and stored id are reset together, here and in the reasons' counterpart, so a yellow
    // tile and a non-zero id go together.
    DBCtrlGrid1->pintaTodos(kCorBloco);
    vUltimaCategoriaParadaSelecionada = 0;
}

void TF_ControleParadaProducao::DBCtrlGrid2PaintPanel()
{
    DBCtrlGrid2->pintaTodos(kCorBloco);
    vUltimoMotivoParadaSelecioado = 0;
}

void TF_ControleParadaProducao::lblDescricaoCategoriaParadaClick(int indice)
{
    // The index comes from the grid and is checked against the present tiles before it is used.
    // Tile 0 is record 1, hence the +1 below. Pressing the current category again does not move
    // the record, so a reason already chosen stays.
    if (indice < 0 || indice >= DBCtrlGrid1->blocos().size())
        return;
    // Another category brings its own reasons, none of them chosen yet.
    if (Q_CategoriaParada->RecNo() != indice + 1)
        Q_CategoriaParada->setRecNo(indice + 1);
    DBCtrlGrid1PaintPanel();
    efeitoBotoes(*DBCtrlGrid1->blocos().at(indice), *DBCtrlGrid1);
    // Set last, because DBCtrlGrid1PaintPanel has just put it back to 0.
    vUltimaCategoriaParadaSelecionada = Q_CategoriaParada->FieldByName(QStringLiteral("ID_CATEGORIA_PARADA")).AsFloat();
}

void TF_ControleParadaProducao::lblDescricaoMotivoClick(int indice)
{
    if (indice < 0 || indice >= DBCtrlGrid2->blocos().size())
        return;
    Q_CategoriaParadaMotivo->setRecNo(indice + 1);
    // Clears the previous yellow tile and its id first, so that one reason at most is marked.
    DBCtrlGrid2PaintPanel();
    efeitoBotoes(*DBCtrlGrid2->blocos().at(indice), *DBCtrlGrid2);
    vUltimoMotivoParadaSelecioado
        = Q_CategoriaParadaMotivo->FieldByName(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO")).AsFloat();
}

// A short flash in the workspace grey, so a gloved press is seen to land, then the tile stays
// yellow. Only what is painting runs meanwhile, never another press.
void TF_ControleParadaProducao::efeitoBotoes(QLabel &bloco, GradeBlocos &grade)
{
    grade.pinta(bloco, kCorAreaTrabalho);
    // Paints at once. An ordinary update would wait for the event loop, and the grey and the
    // yellow would merge into a single paint with no flash.
    bloco.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    grade.pinta(bloco, Qt::yellow);
    bloco.repaint();
}

void TF_ControleParadaProducao::closeEvent(QCloseEvent *evento)
{
    // The verdict comes back through this variable. An ignored event leaves the window open, and
    // the base class sees only those closes that were accepted.
    bool podeFechar = true;
    executaHandler([&] { FormCloseQuery(podeFechar); });
    if (!podeFechar) {
        evento->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(evento);
}

void TF_ControleParadaProducao::FormCloseQuery(bool &CanClose)
{
    // Zero means nothing chosen. Both ids are tested because picking another category clears the
    // reason while the category itself is set.
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        MessageDlg(tr("ATENÇÃO! É obrigatório informar o motivo da parada!"), TipoMensagem::mtWarning, mbOK);
        CanClose = false;
        return;
    }
    Query &parada = *Q_ControleParadaProducao;
    try {
        // Writes the edit left open since the stoppage began, then starts a fresh one for the
        // closing values. If there is no row it throws, and the handler below deals with it.
        gravaEdicaoPendente();
        parada.Edit();
        parada.FieldByName(QStringLiteral("DATA_HORA_FINAL")).setAsDateTime(DataHoraServidor());
        parada.FieldByName(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO")).setAsFloat(vUltimoMotivoParadaSelecioado);
        parada.Post();
        parada.ApplyUpdates();
        cronoTimer->stop();
    } catch (const std::exception &erro) {
        // CanClose stays true on this path, so a database failure does not hold the operator in
        // the form.
        qCWarning(lcDialogos) << "motivo da parada não gravado:" << erro.what();
        cronoTimer->stop();
        // The row stays open in the database and is taken up again by the station; the form
        // forgets its unwritten change so the next stoppage does not write it.
        parada.CancelUpdates();
        parada.Close();
        MessageDlg(tr("Erro ao gravar o motivo da parada!"), TipoMensagem::mtError, mbOK);
    }
}

// Writes the row that was left in edit state. It throws when the query is closed or empty, so a
// caller must either test for that first, as B_LogoffClick does, or catch it.
void TF_ControleParadaProducao::gravaEdicaoPendente()
{
    Query &parada = *Q_ControleParadaProducao;
    if (!parada.Active() || parada.IsEmpty())
        throw std::runtime_error("no stoppage row");
    parada.Post();
    parada.ApplyUpdates();
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    // Written before the question, so the pending edit is saved whatever the answer. No end time
    // or reason is set here, so the stoppage stays open for the next gerenciarParada to resume.
    if (Q_ControleParadaProducao->Active() && !Q_ControleParadaProducao->IsEmpty())
        gravaEdicaoPendente();
    if (MessageDlg(tr("Confirma o Logoff da Aplicação?"), TipoMensagem::mtWarning, mbYes | mbNo) != mrYes)
        return;
    EncerraAplicacao();
}

// Stops both timers before the application ends, so neither fires during the shutdown. The leading
// :: below selects the global function; without it this method would call itself.
void TF_ControleParadaProducao::EncerraAplicacao()
{
    TimerOcioso->stop();
    cronoTimer->stop();
    ::EncerraAplicacao();
}
