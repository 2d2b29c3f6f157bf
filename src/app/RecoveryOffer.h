#pragma once
// At start: what earlier sessions that did not end normally left in the recovery folder is offered,
// one file at a time with its name and the time of its copy. A restored text opens in a document window,
// modified; it is never written over the file unless the user saves it.
class CWinApp;

void OfferRecovery(CWinApp& app);
