// PageQuestions.h: a question put to the page and its answer, which comes
// later (from a worker of the page's, say): both are text the host passes on
// without reading. One question at a time; asking again drops the one before.
#pragma once

namespace web {

// Hands question to the page; false when the page takes no questions.
bool AskPage(const char* question);

enum class PageReply { None, Waiting, Ready };

// The state of the question asked. Ready: the answer is in out (capacity
// bytes, terminated, cut to fit), and the question is done.
PageReply PollPage(char* out, int capacity);

// Forgets the question asked; a late answer to it is dropped.
void DropPageQuestion();

}  // namespace web
