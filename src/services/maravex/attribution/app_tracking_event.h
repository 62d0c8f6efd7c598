/*
 * Gathers what is to be said about one attribution event before AppTrackingManager turns it into
 * the SDK's own form. The token is fixed at construction; the rest is optional and stays empty
 * until set.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

/// One event for the attribution service.
class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

    // Amount and currency belong together: AppTrackingManager passes the revenue on only when the
    // currency is not empty.
    void setRevenue(double amount, std::string currency) {
        _revenue = amount;
        _currency = std::move(currency);
    }
    // Pairs are appended without a look at earlier ones. When the event is sent, the later of two
    // equal keys wins.
    void addCallbackParameter(const std::string& key, const std::string& value) {
        _callbackList.insert(_callbackList.end(), {key, value});
    }
    void addPartnerParameter(const std::string& key, const std::string& value) {
        _partnerList.insert(_partnerList.end(), {key, value});
    }
    void setTransactionId(std::string transactionId) { _transactionId = std::move(transactionId); }
    void setCallbackId(std::string callbackId) { _callbackId = std::move(callbackId); }

    const std::string& EventToken() const { return _eventToken; }
    const std::string& Currency() const { return _currency; }
    const std::string& TransactionId() const { return _transactionId; }
    const std::string& CallbackId() const { return _callbackId; }
    std::optional<double> Revenue() const { return _revenue; }
    /// Both lists run key, value, key, value.
    const std::vector<std::string>& PartnerList() const { return _partnerList; }
    const std::vector<std::string>& CallbackList() const { return _callbackList; }

private:
    std::string _currency;
    std::string _eventToken;
    std::string _callbackId;
    std::string _transactionId;
    // Tells an event without revenue from one with an amount of 0.
    std::optional<double> _revenue;
    std::vector<std::string> _partnerList;
    std::vector<std::string> _callbackList;
};
