#pragma once

// What a book needs to know about its current loan to pick its state colour.
// TLoan implements it; a book holds its current loan through this interface
// so that the book classes do not depend on the loan classes.
class TLoanState
{
public:
    // No return date yet.
    virtual bool IsOpen() const = 0;
    // Open, with a due date that has passed (the due day itself included).
    virtual bool IsOverdue() const = 0;

protected:
    ~TLoanState() = default;
};
