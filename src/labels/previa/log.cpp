/*
 * Defines the lcPrevia logging category under the name used to filter it.
 */
#include "labels/previa/log.h"

Q_LOGGING_CATEGORY(lcPrevia, "saida.etiquetas.previa")
