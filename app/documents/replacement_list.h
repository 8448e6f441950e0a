// The corrections of one run, oldest first, as a singly linked list that owns its nodes.
#pragma once

#include "collection.h"
#include "replacement.h"

namespace qv {

class ReplacementIterator;

// The documents keep the positions strictly increasing and non-overlapping from head to tail:
// the checker only moves forward, and an undo removes the newest record before it seeks back.
class ReplacementList final : public Collection<Replacement> {
  public:
    ReplacementList() = default;
    ~ReplacementList() override;
    ReplacementList(const ReplacementList&) = delete;
    ReplacementList& operator=(const ReplacementList&) = delete;

    // Same as prepend.
    bool add(const Replacement& item) override { return prepend(item); }
    // Whether a record with the same position is held.
    bool contains(const Replacement& item) const override;
    bool isEmpty() const override { return head_ == nullptr; }

    // Each links a copy of `item` before the head or after the tail; false when no node can be
    // allocated, and the list keeps what it held.
    bool prepend(const Replacement& item);
    bool append(const Replacement& item);
    // Same as removeFirst.
    void remove() { removeFirst(); }
    // Each unlinks and frees one node; nothing happens on an empty list.
    void removeFirst();
    void removeLast();

  private:
    friend class ReplacementIterator;
    struct Node {
        Replacement item;
        Node* next = nullptr;
    };

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
};

// Walks a list from its head. The list must outlive the iterator and stay unchanged while it is
// used.
class ReplacementIterator final : public Iterator<Replacement> {
  public:
    explicit ReplacementIterator(const ReplacementList& list) : list_(list), node_(list.head_) {}

    bool more() const override { return node_ != nullptr; }
    const Replacement& current() const override { return node_->item; }
    void advance() override { node_ = node_->next; }
    // Back to the head.
    void restart() { node_ = list_.head_; }

  private:
    const ReplacementList& list_;
    const ReplacementList::Node* node_;
};

}  // namespace qv
