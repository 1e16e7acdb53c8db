/*
 * Words the result of adding a batch and shows it; a single refused member makes it a failure
 * notice.
 */
#include "recognition/lib/batch_outcome.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

QString BatchOutcome::Text(int nAdded, int nRefused)
{
    return tr("%1 added, %2 refused.").arg(nAdded).arg(nRefused);
}

void BatchOutcome::Notify(int nAdded, int nRefused)
{
    PopInfo::Notify(nRefused == 0 ? PopMsg::Kind::Info : PopMsg::Kind::Failure, Text(nAdded, nRefused));
}
