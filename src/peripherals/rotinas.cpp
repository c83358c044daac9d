/*
 * Loads a station's scale and reader settings from the database and uses them to open, close,
 * probe and clear the serial ports or the socket of those devices. One query row is copied into a
 * TParametrizacaoPeriferico, which the open functions take as input. They close the component
 * first, and closing an open serial port saves its settings to the file that an unconfigured start
 * loads. Opening a socket gives no verdict, so ConexaoBalancaAtiva has to be asked afterwards.
 * DetectarPortaBalanca tries one port after another when the scale is silent and records the one
 * that answers.
 */
#include "peripherals/rotinas.h"

#include "peripherals/log.h"
#include "platform/db/query.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/interacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>

namespace {

// Only marked for translation here, because it is initialised before a translator can be
// installed; avisa translates it at each call.
const char *const kTituloAviso = QT_TRANSLATE_NOOP("Perifericos", ".:: Advertência ::.");
// Scale and reader ports share this file name, so the settings in it are those of the serial port
// closed last.
const QString kArquivoPortas = QStringLiteral("PORT.INI");

void avisa(const QString &texto)
{
    MessageBoxAtencao(texto, QCoreApplication::translate("Perifericos", kTituloAviso));
}

void avisaPortaIndisponivel(const QString &porta)
{
    avisa(QCoreApplication::translate("Perifericos",
                                      "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
              .arg(porta));
}

// Columns where a scale item's value overrides the station's.
const char *const kColunasDoItem[] = {"ARMAZENA_BUFFER",
                                      "PORTA",
                                      "SLEEP",
                                      "CARACTER_ESTAB",
                                      "CARACTER_ZERADA",
                                      "MASCARA_STRING_PESO",
                                      "UTILIZA_ESTABILIZACAO_BALANCA",
                                      "TAMANHO_STRING",
                                      "NUMERO_DECIMAIS",
                                      "INICIO_STRING",
                                      "FIM_STRING",
                                      "POSICOES_PESO",
                                      "POSICOES_ESTAB",
                                      "QUANTIDADE_VERIFICACAO_PESO",
                                      "VARIACAO_VERIFICACAO_PESO",
                                      "BITS_SEGUNDOS",
                                      "BITS_DADOS",
                                      "BITS_PARADA",
                                      "PARIDADE",
                                      "CONTROLE_FLUXO",
                                      "INTERVALO_PESO",
                                      "CASAS_DECIMAIS_ARREDONDA_PESO"};

// Columns taken from the station alone. preenche looks columns up by name, so one that it reads
// must stay in one of these lists or among the expressions added in instrucaoCarga.
const char *const kColunasDaEstacao[] = {"ID_PARAMETRO_BALANCA",
                                         "UTILIZA_ESTABILIZACAO_BALANCAO",
                                         "PORTA_LEITOR",
                                         "TIPO_LEITOR",
                                         "STRING_INICIO_LEITOR",
                                         "STRING_FIM_LEITOR",
                                         "BITS_SEGUNDOS_LEITOR",
                                         "BITS_DADOS_LEITOR",
                                         "BITS_PARADA_LEITOR",
                                         "PARIDADE_LEITOR",
                                         "CONTROLE_FLUXO_LEITOR",
                                         "ENVIAR_FEEDBACK_LEITOR_SERIAL",
                                         "ATIVA_LEITOR_2",
                                         "PORTA_LEITOR_2",
                                         "TIPO_LEITOR_2",
                                         "STRING_INICIO_LEITOR_2",
                                         "STRING_FIM_LEITOR_2",
                                         "BITS_SEGUNDOS_LEITOR_2",
                                         "BITS_DADOS_LEITOR_2",
                                         "BITS_PARADA_LEITOR_2",
                                         "PARIDADE_LEITOR_2",
                                         "CONTROLE_FLUXO_LEITOR_2",
                                         "ENV_FEEDBACK_LEITOR_SERIAL_2",
                                         "TAMANHO_STRING_LEITOR_2",
                                         "PORTA_LEITOR_PH",
                                         "TIPO_LEITOR_PH",
                                         "BITS_SEGUNDOS_LEITOR_PH",
                                         "BITS_DADOS_LEITOR_PH",
                                         "BITS_PARADA_LEITOR_PH",
                                         "PARIDADE_LEITOR_PH",
                                         "CONTROLE_FLUXO_LEITOR_PH",
                                         "UTILIZA_LEITOR_PH",
                                         "STRING_INICIO_LEITOR_PH",
                                         "STRING_FIM_LEITOR_PH",
                                         "TAMANHO_MEDICAO_PH",
                                         "POSICAO_INICIO_MEDICAO_PH",
                                         "NUMERO_DECIMAIS_MEDICAO_PH",
                                         "TAMANHO_STRING_LEITOR_PH",
                                         "USA_SPOOL_IMPRESSAO_ETIQUETA",
                                         "TERMINAL_SEM_PORTA_SERIAL",
                                         "UTILIZA_RFID",
                                         "EQUIP_CLAS_UTILIZA",
                                         "EQUIP_CLAS_CONFIRMACAO_AUTO",
                                         "EQUIP_CLAS_CARC_INI_STR",
                                         "EQUIP_CLAS_CARC_FIM_STR",
                                         "EQUIP_CLAS_PORTA",
                                         "EQUIP_CLAS_BITS_SEGUNDOS",
                                         "EQUIP_CLAS_BITS_DADOS",
                                         "EQUIP_CLAS_BITS_PARADA",
                                         "EQUIP_CLAS_PARIDADE",
                                         "EQUIP_CLAS_CONTROLE_FLUXO",
                                         "EQUIP_CLAS_INICIO_TOUCINHO",
                                         "EQUIP_CLAS_TAMANHO_TOUCINHO",
                                         "EQUIP_CLAS_INICIO_LOMBO",
                                         "EQUIP_CLAS_TAMANHO_LOMBO",
                                         "EQUIP_CLAS_INICIO_PCM",
                                         "EQUIP_CLAS_TAMANHO_PCM",
                                         "TROCAR_PROD_BALANCA_ZERADA",
                                         "PORTA_IMPRESSORA_1",
                                         "PORTA_IMPRESSORA_2",
                                         "TERMINAL_DIF"};

// Columns with no fallback: they are null when the station has no scale item.
const char *const kColunasSoDoItem[] = {
    "ID_PARAMETRO_BALANCA_ITEM", "COMANDO_LEITURA_BALANCA", "PROTOCOLO_CAPTURA_PESO", "COMUNICACAO", "IP", "IP_PORTA",
    "DETECTAR_PORTA_SERIAL"};

// Item's value, else the scale model's.
const char *const kColunasDoModelo[] = {"FORMA_ENVIO_PESO", "POSICAO_INICIO_SEQ_PESAGEM", "TAMANHO_SEQ_PESAGEM"};

// Builds the query from the column lists. "PORTA", for instance, becomes "NVL(PBI.PORTA, P.PORTA)
// PORTA": the item's value, else the station's, under the plain name that preenche asks for.
QStringList instrucaoCarga(bool itemEscolhido)
{
    QStringList colunas;
    for (const char *c : kColunasDoItem)
        colunas << QStringLiteral("NVL(PBI.%1, P.%1) %1").arg(QLatin1String(c));
    for (const char *c : kColunasDaEstacao)
        colunas << QStringLiteral("P.%1").arg(QLatin1String(c));
    for (const char *c : kColunasSoDoItem)
        colunas << QStringLiteral("PBI.%1").arg(QLatin1String(c));
    for (const char *c : kColunasDoModelo)
        colunas << QStringLiteral("NVL(PBI.%1, B.%1) %1").arg(QLatin1String(c));
    // The defaults cover a station without item or scale model: its own scale name, routine 'G'
    // and a buffer size of 0.
    colunas << QStringLiteral("NVL(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA")
            << QStringLiteral("NVL(B.ROTINA, 'G') ROTINA")
            << QStringLiteral("NVL(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER");
    QStringList sql;
    // The left joins keep the station's row when it has no item, or when its item names no scale
    // model.
    sql << QStringLiteral("SELECT /*ROTINASBALANCA*/ ") + colunas.join(QStringLiteral(",\n       "))
        << QStringLiteral("  FROM NORTA_PCP.PARAMETRO_BALANCA P")
        << QStringLiteral(
               "  LEFT JOIN NORTA_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA")
        << QStringLiteral("  LEFT JOIN NORTA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA")
        << QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO")
        << QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Conditions on the item stay in WHERE: a chosen item must exist; otherwise the default item,
    // or the station alone when it has no items.
    if (itemEscolhido)
        sql << QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    else
        sql << QStringLiteral("   AND NVL(PBI.PADRAO,1) = 1") << QStringLiteral("   AND :ITEM_BALANCA = :ITEM_BALANCA");
    return sql;
}

TParidadePeriferico paridade(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1StringView("NENHUM"))
        return ppNenhum;
    if (t == QLatin1StringView("PAR"))
        return ppPar;
    // The accented letter is outside ASCII, so this comparison needs a UTF-16 literal; a Latin-1
    // view over UTF-8 source bytes would not match.
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QLatin1StringView("MARCA"))
        return ppMarca;
    // Any other text, an empty one included, counts as space parity.
    return ppEspaco;
}

TControleFluxo fluxo(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1StringView("HARDWARE"))
        return cfHardware;
    if (t == QLatin1StringView("SOFTWARE"))
        return cfSoftware;
    // Any other text, an empty one included, means no flow control.
    return cfNenhum;
}

// The five settings of a serial port, whose columns differ by a prefix or a suffix.
void leSerial(Query &q, const char *prefixo, const char *sufixo, int &bitsSegundos, int &bitsDados, double &bitsParada,
              TParidadePeriferico &par, TControleFluxo &controleFluxo)
{
    // Puts the column name together: prefix "EQUIP_CLAS_" gives "EQUIP_CLAS_BITS_DADOS", suffix
    // "_LEITOR_2" gives "BITS_DADOS_LEITOR_2".
    auto campo = [&](const char *nome) -> Campo & {
        return q.FieldByName(QLatin1String(prefixo) + QLatin1String(nome) + QLatin1String(sufixo));
    };
    bitsSegundos = campo("BITS_SEGUNDOS").AsInteger();
    bitsDados = campo("BITS_DADOS").AsInteger();
    bitsParada = campo("BITS_PARADA").AsFloat();
    par = paridade(campo("PARIDADE").AsString());
    controleFluxo = fluxo(campo("CONTROLE_FLUXO").AsString());
}

// Copies the query's current row into the settings, so the query must be open and not empty. The
// short lambdas each fix one conversion, which keeps the type of every column visible in the line
// that reads it.
void preenche(TParametrizacaoPeriferico &p, Query &q)
{
    auto txt = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    // Upper case lets model and routine names be compared without regard to how they were typed in
    // the table.
    auto mai = [&](const char *c) { return txt(c).toUpper(); };
    // Keeps the first character only; an empty column gives an empty text.
    auto pri = [&](const char *c) { return txt(c).left(1); };
    auto num = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsInteger(); };
    auto real = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
    // A flag is on for exactly 1; any other number turns it off.
    auto um = [&](const char *c) { return num(c) == 1; };
    // Narrows to 16 bits, so only values from -32768 to 32767 keep their meaning.
    auto curto = [&](const char *c) { return static_cast<qint16>(num(c)); };
    // Port names are upper case (COM1, LPT2); a device path keeps its case, which Linux tells apart.
    auto porta = [&](const char *c) { return txt(c).startsWith(QLatin1Char('/')) ? txt(c) : mai(c); };

    // Tells the open functions to use these values instead of the settings file. It is set here
    // alone, that is, only when a row was found.
    p.Parametrizado = true;
    p.ArmazenaBuffer = um("ARMAZENA_BUFFER");
    p.Balanca = mai("NOME_MODELO_BALANCA");
    p.TipoRotinaBalanca = mai("ROTINA");
    p.PortaComunicacao = porta("PORTA");
    p.TempoEspera = num("SLEEP");
    p.CaracterEstab = pri("CARACTER_ESTAB");
    p.CaracterOsc = pri("CARACTER_ZERADA");
    p.MascaraStringPeso = txt("MASCARA_STRING_PESO");
    p.UtilizaEstabilizacaoBalanca = num("UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = num("UTILIZA_ESTABILIZACAO_BALANCAO");
    p.TamanhoBuffer = num("TAMANHO_BUFFER");
    p.TamanhoString = num("TAMANHO_STRING");
    p.NumeroDecimais = num("NUMERO_DECIMAIS");
    // The scale's frame marks are read as numbers, while the start and end strings of the readers
    // below stay text.
    p.CaracterInicio = num("INICIO_STRING");
    p.CaracterFim = num("FIM_STRING");
    p.PosicoesInicioPeso = num("POSICOES_PESO");
    p.PosicoesInicioEstab = num("POSICOES_ESTAB");
    p.QuantidadeVerificacaoPeso = num("QUANTIDADE_VERIFICACAO_PESO");
    p.VariacaoVerificacaoPeso = num("VARIACAO_VERIFICACAO_PESO");
    // With no prefix or suffix this reads the scale's own columns, in which the item's value has
    // already replaced the station's.
    leSerial(q, "", "", p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
    p.IntervaloPeso = num("INTERVALO_PESO");
    p.PortaComunicacaoLeitor = porta("PORTA_LEITOR");
    p.TipoLeitor = txt("TIPO_LEITOR");
    p.StringInicioLeitor = txt("STRING_INICIO_LEITOR");
    p.StringFimLeitor = txt("STRING_FIM_LEITOR");
    leSerial(q, "", "_LEITOR", p.BitsSegundosLeitor, p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor,
             p.ControleFluxoLeitor);
    p.EnviarFeedBackLeitorSerial = num("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    p.FormaEnvioPeso = num("FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = num("POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = num("TAMANHO_SEQ_PESAGEM");
    p.AtivaLeitor2 = num("ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = porta("PORTA_LEITOR_2");
    p.TipoLeitor2 = txt("TIPO_LEITOR_2");
    p.StringInicioLeitor2 = txt("STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = txt("STRING_FIM_LEITOR_2");
    leSerial(q, "", "_LEITOR_2", p.BitsSegundosLeitor2, p.BitsDadosLeitor2, p.BitsParadaLeitor2, p.ParidadeLeitor2,
             p.ControleFluxoLeitor2);
    p.EnviarFeedBackLeitorSerial2 = num("ENV_FEEDBACK_LEITOR_SERIAL_2");
    p.PortaComunicacaoLeitorPH = porta("PORTA_LEITOR_PH");
    p.TipoLeitorPH = txt("TIPO_LEITOR_PH");
    leSerial(q, "", "_LEITOR_PH", p.BitsSegundosLeitorPH, p.BitsDadosLeitorPH, p.BitsParadaLeitorPH, p.ParidadeLeitorPH,
             p.ControleFluxoLeitorPH);
    p.TerminalPossuiLeitorPH = num("UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = txt("STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = txt("STRING_FIM_LEITOR_PH");
    p.TamanhoMedicaoPH = num("TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = num("POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = num("NUMERO_DECIMAIS_MEDICAO_PH");
    p.UsaSpoolImpressaoEtiqueta = um("USA_SPOOL_IMPRESSAO_ETIQUETA");
    p.TerminalSemPortaSerial = num("TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = num("UTILIZA_RFID");
    p.EquipClasConfirmacaoAuto = um("EQUIP_CLAS_CONFIRMACAO_AUTO");
    p.EquipClasCarcIniStr = txt("EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = txt("EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = porta("EQUIP_CLAS_PORTA");
    leSerial(q, "EQUIP_CLAS_", "", p.EquipClasBitsSegundos, p.EquipClasBitsDados, p.EquipClasBitsParada,
             p.EquipClasParidade, p.EquipClasControleFluxo);
    // Has to stay after leSerial, which writes the same field with its fractional value and would
    // overwrite this one.
    p.EquipClasBitsParada = num("EQUIP_CLAS_BITS_PARADA"); // this one is read as a whole number
    p.PosicaoInicialToucinho = curto("EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = curto("EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = curto("EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = curto("EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = curto("EQUIP_CLAS_TAMANHO_PCM");
    p.ComandoLeituraPrix = curto("COMANDO_LEITURA_BALANCA");
    // The same column also fills protocoloCapturaPeso below, so a change to how it is read
    // concerns both fields.
    p.protocoloBalancaPrix = curto("PROTOCOLO_CAPTURA_PESO");
    p.trocarProdBalancaZerada = curto("TROCAR_PROD_BALANCA_ZERADA");
    p.protocoloCapturaPeso = curto("PROTOCOLO_CAPTURA_PESO");
    p.portaImpressora1 = txt("PORTA_IMPRESSORA_1");
    p.portaImpressora2 = txt("PORTA_IMPRESSORA_2");
    p.balancaComunicacao = txt("COMUNICACAO");
    p.balancaIP = txt("IP");
    // Converted to the unsigned 16-bit range of a TCP port; a larger number would wrap around.
    p.balancaIpPorta = static_cast<quint16>(num("IP_PORTA"));
    p.terminalDIF = curto("TERMINAL_DIF");
    p.detectar_porta_serial = curto("DETECTAR_PORTA_SERIAL");
    // The key under which GravarPortaSerialBalanca later stores a detected port.
    p.id_parametro_balanca_item = real("ID_PARAMETRO_BALANCA_ITEM");
    p.id_parametro_balanca = real("ID_PARAMETRO_BALANCA");
}

// Settings common to scale and reader ports; the rates each accepts differ.
void configuraSerial(PortaSerial &porta, const QString &nome, int taxa, std::initializer_list<int> taxasAceitas,
                     int bits, double parada, TParidadePeriferico paridadeEscolhida, TControleFluxo fluxoEscolhido)
{
    porta.Port = nome;
    // A rate outside the caller's list leaves the component's current rate in place. 115200, for
    // example, is taken for a scale but not for a reader.
    if (std::find(taxasAceitas.begin(), taxasAceitas.end(), taxa) != taxasAceitas.end())
        porta.BaudRate = taxa;
    // Serial frames carry 5 to 8 data bits; any other number leaves the component's setting as it
    // was.
    if (bits >= 5 && bits <= 8)
        porta.DataBits = bits;
    // 1 and 1.5 have exact binary forms, so comparing them with == works. Every other value, 0
    // included, selects two stop bits.
    porta.StopBits = parada == 1 ? ParadaSerial::Um : parada == 1.5 ? ParadaSerial::UmEMeio : ParadaSerial::Dois;
    // Indexed by the enum's numeric value: the entries must follow the order of
    // TParidadePeriferico, and a new parity needs an entry here.
    static const ParidadeSerial paridades[] = {ParidadeSerial::Nenhuma, ParidadeSerial::Par, ParidadeSerial::Impar,
                                               ParidadeSerial::Marca, ParidadeSerial::Espaco};
    porta.Parity = paridades[paridadeEscolhida];
    // Indexed the same way, by the value of TControleFluxo.
    static const FluxoSerial fluxos[] = {FluxoSerial::Nenhum, FluxoSerial::Hardware, FluxoSerial::Software};
    porta.FlowControl = fluxos[fluxoEscolhido];
}

// Waits while the window (and the socket) keep getting their events.
void esperaProcessando(int milissegundos)
{
    // The sleep blocks the calling thread, and the events that piled up meanwhile are handled in
    // one go after it. Handlers may therefore run before this returns.
    QThread::msleep(milissegundos);
    QCoreApplication::processEvents();
}

} // namespace

// An itemBalanca of 0 asks for the station's default item; any other value must match an existing
// item of that station, or no row comes back.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString &nomeEstacao,
                                                          int itemBalanca)
{
    TParametrizacaoPeriferico parametros;
    Query q;
    q.SQL = instrucaoCarga(itemBalanca != 0);
    q.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(nomeEstacao);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigoEmpresa);
    // Can be set in both forms of the query: the one without a chosen item still names the
    // parameter, in a condition that 0 = 0 makes true.
    q.ParamByName(QStringLiteral("ITEM_BALANCA")).setAsInteger(itemBalanca);
    q.Open();
    // With no row the settings go back as constructed. With several, only the first is read.
    if (!q.IsEmpty())
        preenche(parametros, q);
    return parametros;
}

TParametrizacaoPeriferico CarregaParametrizacaoPerifericoPadrao(int codigoEmpresa, const QString &nomeEstacao)
{
    return CarregaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, 0);
}

// Opens the scale's serial port or socket, according to the component's actual type. True is
// returned only for a serial port that opened; every failure ends in false, not in an exception
// from the opening itself.
bool AbrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &p)
{
    const QString pasta = DiretorioTemporario();
    // Comes before the settings are touched, so that they are applied to a closed port. For a port
    // that was open it also writes the file that LoadSettings may read a few lines below.
    FecharPorta(componente);
    if (auto *serial = qobject_cast<PortaSerial *>(componente)) {
        if (p.Parametrizado)
            configuraSerial(
                *serial, p.PortaComunicacao, p.BitsSegundos,
                {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000},
                p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
        else
            serial->LoadSettings(pasta + kArquivoPortas);
        // Without a port name the opening is given up with no message, before availability is
        // asked.
        if (p.PortaComunicacao.isEmpty())
            return false;
        try {
            // A missing port is reported to the operator, whereas one that exists but fails to
            // open is only logged.
            if (!PortaDisponivel(p.PortaComunicacao)) {
                avisaPortaIndisponivel(p.PortaComunicacao);
                return false;
            }
            serial->Open();
            // Drops what was buffered around the opening, so that old bytes are not read as part
            // of the first weight.
            serial->ClearBuffer(true, true);
            return true;
        } catch (const std::exception &erro) {
            qCWarning(lcBalanca) << "porta da balança" << p.PortaComunicacao << "não abriu:" << erro.what();
            return false;
        }
    }
    if (auto *cliente = qobject_cast<ClienteSocket *>(componente)) {
        try {
            cliente->Close();
            // A quarter of a second between closing and connecting again; the calling thread, and
            // with it the window, stands still meanwhile.
            QThread::msleep(250);
            cliente->Host = p.balancaIP;
            cliente->Port = p.balancaIpPorta;
            cliente->Open();
        } catch (const std::exception &erro) {
            avisa(
                QCoreApplication::translate("Perifericos", "Não foi possível abrir a porta de comunicação \"%1:%2\r%3")
                    .arg(p.balancaIP)
                    .arg(p.balancaIpPorta)
                    .arg(QString::fromUtf8(erro.what())));
        }
        // Returned whether or not Open threw, because the connection may still be under way. The
        // caller learns the outcome from ConexaoBalancaAtiva, not from this value.
        return false;
    }
    avisa(QCoreApplication::translate("Perifericos",
                                      "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
    return false;
}

// Opens the reader's port and ties it to the packet splitter. Unlike the scale, a reader can only
// be serial: a socket ends in the unknown-device message.
bool AbrirPortaLeitor(QObject *componente, PacoteDados &pacote, const TParametrizacaoPeriferico &p)
{
    const QString pasta = DiretorioTemporario();
    FecharPorta(componente);
    auto *porta = qobject_cast<PortaSerial *>(componente);
    if (!porta) {
        avisa(QCoreApplication::translate("Perifericos",
                                          "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
        return false;
    }
    QString nome = p.PortaComunicacaoLeitor;
    // An unconfigured station takes the port name from the loaded file, so that the availability
    // check below tests the port that will really be opened.
    if (!p.Parametrizado) {
        porta->LoadSettings(pasta + kArquivoPortas);
        nome = porta->Port;
    }
    if (!PortaDisponivel(nome)) {
        avisaPortaIndisponivel(nome);
        return false;
    }
    // Applied only once the port is known to exist. An unconfigured port already got its settings
    // from the file.
    if (p.Parametrizado)
        configuraSerial(*porta, nome, p.BitsSegundosLeitor, {2400, 4800, 9600, 14400, 19200, 38400}, p.BitsDadosLeitor,
                        p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
    try {
        // The packet gets its port and its start and stop strings before the port opens, so the
        // marks are in place when the first bytes arrive.
        pacote.setComPort(porta);
        pacote.StartString = p.StringInicioLeitor;
        pacote.StopString = p.StringFimLeitor;
        porta->Open();
        porta->ClearBuffer(true, true);
        return true;
    } catch (const std::exception &erro) {
        qCWarning(lcBalanca) << "porta do leitor" << nome << "não abriu:" << erro.what();
        return false;
    }
}

void GravarConfiguracaoPorta(QObject *componente, const QString &pasta, const QString &arquivo)
{
    // Anything but a serial port, null included, is ignored: a socket has no settings to store
    // here.
    auto *porta = qobject_cast<PortaSerial *>(componente);
    if (!porta)
        return;
    try {
        // A blank folder means the temporary one. QDir::filePath adds the separator, so a given
        // folder works with or without a trailing slash.
        const QString destino = pasta.trimmed().isEmpty() ? DiretorioTemporario() : pasta;
        porta->StoreSettings(QDir(destino).filePath(arquivo));
    } catch (...) {
        // a settings file that cannot be written loses only the next unconfigured start's defaults
        qCWarning(lcBalanca) << "configuração da porta não gravada:" << textoDaExcecao();
    }
}

// Can be called in any state: a closed serial port, a null pointer or an unknown component is left
// as it is.
void FecharPorta(QObject *componente)
{
    if (auto *porta = qobject_cast<PortaSerial *>(componente)) {
        // Returning here also skips the saving, so the file only receives settings from a port
        // that was open.
        if (!porta->Connected())
            return;
        // Saved while the port is still open; a failure is logged inside and does not keep the
        // port from being closed.
        GravarConfiguracaoPorta(porta, QString(), kArquivoPortas);
        porta->ClearBuffer(true, true);
        porta->Close();
    } else if (auto *cliente = qobject_cast<ClienteSocket *>(componente)) {
        // Also a client still connecting: left alone, it would connect later and bring frames of a
        // scale the operator no longer uses.
        cliente->Close();
    }
}

// Makes the reader's port drop null bytes until LimpaPortaLeitor switches that off again.
void DescartaNulosPortaLeitor(QObject *componente)
{
    if (auto *porta = qobject_cast<PortaSerial *>(componente))
        porta->DescartaNulos = true;
}

void LimpaPortaLeitor(QObject *componente)
{
    auto *porta = qobject_cast<PortaSerial *>(componente);
    if (!porta)
        return;
    try {
        porta->ClearBuffer(true, true);
    } catch (const std::exception &erro) {
        qCDebug(lcBalanca) << "buffers do leitor não limpos:" << erro.what();
    }
    // Stands outside the try, so null bytes are let through again even when clearing the buffers
    // failed.
    porta->DescartaNulos = false;
}

// Gives a socket opened by AbrirPortaBalanca time to connect, then reports its state. It takes at
// least 600 ms even when the connection is already up, and warns the operator when it is not.
bool ConexaoBalancaAtiva(ClienteSocket &cliente)
{
    static bool esperando = false; // events processed below may call here again
    // A nested call answers with the state of the moment, without a second wait or a second
    // warning.
    if (esperando)
        return cliente.Active();
    esperando = true;
    // Two rounds, so that events set off while the first batch was handled get their turn in the
    // second.
    esperaProcessando(300);
    esperaProcessando(300);
    esperando = false;
    if (cliente.Active())
        return true;
    avisaPortaIndisponivel(QStringLiteral("%1:%2").arg(cliente.Host).arg(cliente.Port));
    return false;
}

void GravarPortaSerialBalanca(const TParametrizacaoPeriferico &p, const QString &porta)
{
    // A blank name is not stored, which keeps the port already recorded for the item.
    if (porta.trimmed().isEmpty())
        return;
    Query q;
    q.SQL
        << "BEGIN"
        << "  norta_pcp.pkg_parametro_balanca_item.setar_porta_serial_balanca(:p_id_parametro_balanca_item, :p_porta);"
        << "END;";
    q.ParamByName(QStringLiteral("p_id_parametro_balanca_item")).setAsFloat(p.id_parametro_balanca_item.toDouble());
    q.ParamByName(QStringLiteral("p_porta")).setAsString(porta);
    q.ExecSQL();
}

// Points the component at another port and returns the first bytes heard there. Empty means that
// the port did not open or stayed silent. After a successful open the port is left open, so a
// caller that gets text can go on using it.
QString LerPortaSerial(PortaSerial &porta, const QString &nomePorta)
{
    // The port is closed before its name changes; the other serial settings stay as they are.
    porta.Close();
    porta.Port = nomePorta;
    try {
        porta.Open();
    } catch (const std::exception &erro) {
        qCWarning(lcBalanca) << "porta" << nomePorta << "não abriu:" << erro.what();
        return {}; // a port that cannot be opened has nothing to say
    }
    QString lido;
    // Up to 31 reads, 4 ms apart, so a silent port costs at least 124 ms. The first bytes end the
    // loop, even if they are only part of a frame.
    for (int tentativa = 0; tentativa < 31 && lido.isEmpty(); ++tentativa) {
        QThread::msleep(4);
        // Latin-1 maps each byte to one character, so any byte received makes the text non-empty.
        lido = QString::fromLatin1(porta.Read(1024));
    }
    return lido;
}

// Listens for a scale and stores the port on which one was heard. Whatever port sends bytes first
// is taken, since the content is not examined.
void DetectarPortaBalanca(const TParametrizacaoPeriferico &p, PortaSerial &porta)
{
    if (p.detectar_porta_serial != 1)
        return;
    // The current port goes first. If it answers, encontrada stays empty and nothing is written to
    // the database.
    QString lido = LerPortaSerial(porta, porta.Port);
    QString encontrada;
    // Tries COM1 to COM20 and stops at the first that sends something. With the current port, 21
    // silent ports add up to at least 2.6 seconds (21 x 124 ms) on the calling thread.
    for (int numero = 1; numero <= 20 && lido.isEmpty(); ++numero) {
        const QString nome = QStringLiteral("COM%1").arg(numero);
        lido = LerPortaSerial(porta, nome);
        if (!lido.isEmpty())
            encontrada = nome;
    }
    // After a fruitless search the component is left on the last name tried, not on the one it
    // came with.
    if (lido.isEmpty()) {
        MessageDlg(QCoreApplication::translate(
                       "Perifericos",
                       "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na "
                       "Estação de Trabalho!!"),
                   TipoMensagem::mtWarning, mbOK);
        return;
    }
    // Writes only a port that differs from the configured one. The settings in p are const and
    // keep the old name until they are loaded again.
    if (!encontrada.isEmpty() && encontrada != p.PortaComunicacao)
        GravarPortaSerialBalanca(p, encontrada);
}

// Callers join the file name directly to the result, so both forms must end in a slash.
QString DiretorioTemporario()
{
    QString base = QDir::tempPath();
    const QString pasta = base.isEmpty() ? QStringLiteral("/tmp/NORTA/") : base + QStringLiteral("/BRIVOLEX/");
    // mkpath also creates missing parents and accepts a folder that already exists, so repeated
    // calls do no harm. Its result is not checked: a failure only shows when a file is used there.
    QDir().mkpath(pasta);
    return pasta;
}
