#pragma once
// Seam into the mail client for tests only. Never included by the program.

namespace svc_test {

// Time limits of SendMail in milliseconds (connect, each reply, the whole
// mail); 0 restores the library's (10 s, 15 s, 60 s).
void SetMailTimeLimits(int connectMs, int replyMs, int totalMs);

} // namespace svc_test
