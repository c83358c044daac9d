/*
 * Keeps the chosen line and its processes in step. Each scroll of Q_Linha runs reabreProcessos,
 * which reads the processes again for a line with stages and then emits linhaAjustada for either
 * kind of line. The getters read the current rows, so Q_Linha must be open before its company or
 * id is asked for.
 */
#include "terminal/sessao/sessao.h"

Sessao::Sessao(QObject *parent) : QObject(parent)
{
    Q_Linha.AfterScroll = [this](Query &) { reabreProcessos(); };
}

Campo &Sessao::linha(const QString &coluna)
{
    return Q_Linha.FieldByName(coluna);
}

double Sessao::empresaDaLinha()
{
    return linha(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

double Sessao::idLinha()
{
    return linha(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
}

bool Sessao::possuiEtapas()
{
    return Q_Linha.Active() && linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).AsInteger() == 1;
}

QVariant Sessao::idProcesso()
{
    // Q_Processo keeps the rows of an earlier line when the new one has no stages, so the stages
    // are checked first.
    if (!possuiEtapas() || !Q_Processo.Active() || Q_Processo.IsEmpty())
        return {};
    return Q_Processo.FieldByName(QStringLiteral("ID_PROCESSO")).Value();
}

QString Sessao::permissaoEstorno()
{
    return Q_DireitosUsuarioEstorno.Active()
        ? Q_DireitosUsuarioEstorno.FieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).AsString()
        : QString();
}

// A line with stages lists its processes; the first, of the lowest sequence, is the chosen one.
void Sessao::reabreProcessos()
{
    if (possuiEtapas()) {
        Q_Processo.Close();
        Q_Processo.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(idLinha());
        Q_Processo.Open();
    }
    emit linhaAjustada();
}
