/*
 * Keeps the corrections of a run in a singly linked list whose nodes it allocates and frees
 * itself; head_ and tail_ are both null exactly when the list is empty, and every method keeps
 * that true. A failed allocation leaves the list unchanged.
 */
#include "replacement_list.h"

#include <new>

namespace qv {

ReplacementList::~ReplacementList() {
    // A loop rather than recursion, so that a very long list cannot exhaust the stack.
    while (head_ != nullptr) {
        removeFirst();
    }
}

bool ReplacementList::contains(const Replacement& item) const {
    for (const Node* node = head_; node != nullptr; node = node->next) {
        // Equality looks only at position, so a record at the same place with different text still
        // counts as held.
        if (node->item == item) {
            return true;
        }
    }
    return false;
}

bool ReplacementList::prepend(const Replacement& item) {
    Node* node = new (std::nothrow) Node{item, head_};
    if (node == nullptr) {
        return false;
    }
    head_ = node;
    // A node added to an empty list is both head and tail.
    if (tail_ == nullptr) {
        tail_ = node;
    }
    return true;
}

bool ReplacementList::append(const Replacement& item) {
    Node* node = new (std::nothrow) Node{item, nullptr};
    if (node == nullptr) {
        return false;
    }
    if (tail_ == nullptr) {
        head_ = node;
    } else {
        tail_->next = node;
    }
    tail_ = node;
    return true;
}

void ReplacementList::removeFirst() {
    if (head_ == nullptr) {
        return;
    }
    Node* first = head_;
    head_ = first->next;
    // Removing the only node must clear tail_ too, or a later append would link onto freed memory.
    if (head_ == nullptr) {
        tail_ = nullptr;
    }
    delete first;
}

void ReplacementList::removeLast() {
    if (head_ == nullptr) {
        return;
    }
    if (head_ == tail_) {
        delete head_;
        head_ = tail_ = nullptr;
        return;
    }
    Node* beforeTail = head_;
    // With no back links, the node before the tail is found by walking from the head, so this is
    // linear in the list's length.
    while (beforeTail->next != tail_) {
        beforeTail = beforeTail->next;
    }
    delete tail_;
    beforeTail->next = nullptr;
    tail_ = beforeTail;
}

}  // namespace qv
